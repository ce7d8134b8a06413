// The developer build's clicking pointer: the shipped template's two pictures, the pressed one while the
// left button is held, the raised one otherwise, and the system's arrow back when it goes.
#include <gtest/gtest.h>

#include "engine/app/cursor.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "presentation/camera/cursor_clicking.h"
#include "support/engine_fixture.h"

namespace {

class CursorClickingTest : public testing_support::EngineTest {};

TEST_F(CursorClickingTest, ThePointerShowsPressedWhileTheButtonIsHeld) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    sy::CursorClicking* clicking = sy::CursorClicking::FindOrCreate();
    ASSERT_NE(clicking, nullptr) << "made from its shipped template";
    ASSERT_NE(clicking->upCursor, nullptr);
    ASSERT_NE(clicking->downCursor, nullptr);
    EXPECT_EQ(clicking->upCursor->width, 32);
    EXPECT_EQ(sy::CursorClicking::FindOrCreate(), clicking) << "one only";

    eng().RunFrames(1);
    EXPECT_EQ(engine::Cursor::image(), clicking->upCursor);
    EXPECT_EQ(engine::Cursor::hotspot(), engine::Vector2(1.0f, 1.0f));
    engine::Input::QueueMouseButton(0, true, {100.0f, 100.0f});
    eng().RunFrames(1);
    EXPECT_EQ(engine::Cursor::image(), clicking->downCursor);
    const int changes = engine::Cursor::changeCount();
    eng().RunFrames(3);
    EXPECT_EQ(engine::Cursor::changeCount(), changes) << "held: no new picture each frame";
    engine::Input::QueueMouseButton(0, false, {100.0f, 100.0f});
    eng().RunFrames(1);
    EXPECT_EQ(engine::Cursor::image(), clicking->upCursor);

    engine::DestroyImmediate(&clicking->gameObject());
    EXPECT_EQ(engine::Cursor::image(), nullptr) << "the system's arrow again";
}

}  // namespace
