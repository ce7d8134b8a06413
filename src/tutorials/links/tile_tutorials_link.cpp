/*
 * Queues a tile screen's tutorial after a chain of checks, and hands that function to the map's
 * context as a stateless callback.
 */
#include "tutorials/links/tile_tutorials_link.h"

#include <memory>

#include "tiles/map_context.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

bool TileTutorialsLink::QueueIfNew(const std::string& tutorial) {
    // Asked first, so nothing is loaded while another tutorial waits.
    if (TutorialQueue::HasTutorialQueued()) return false;
    const std::shared_ptr<TutorialData> data = TutorialsRoundLink::Load(tutorial);
    // The null test must stay in front, as the other two use the data; an empty path also loads as
    // null and ends here.
    if (!data || data->HasTutorialBeenCompleted() || !TutorialQueue::CheckToQueueTutorial(*data))
        return false;
    TutorialQueue::QueueTutorial(data);
    return true;
}

void TileTutorialsLink::JoinMap(MapContext& context) {
    context.screenGates.queueTutorialIfNew = [](const std::string& t) { return QueueIfNew(t); };
}

}  // namespace sy
