#pragma once
// A running engine for one test, over a temporary data folder the test can fill.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace testing_support {

/// A fresh temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    /// Writes `text` to `relative` (folders made as needed) and returns the full path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    /// Restarts the engine, e.g. after writing scene files into data().
    void RestartEngine();

    engine::Engine& eng() { return *engine_; }
    const TempDir& data() const { return data_; }

  private:
    TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
