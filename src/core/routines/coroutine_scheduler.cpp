/*
 * Steps coroutines by a frame number and a time that the caller supplies. An update walks a list
 * owned forward from first_, with raw pointers back, and hands the nodes that are due to Advance.
 * Advance resumes the routine and turns what it yields into the node's next wait. A node that ends
 * is marked finished and unlinked, and a node waiting on it sees that mark at its own turn.
 */
#include "core/routines/coroutine_scheduler.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/log/log.h"

namespace sy {

std::string ScheduledYield::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence the free below, which accepts null. If
    // demangling fails, the raw name is used.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return out;
}

bool ScheduledRoutine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    // An exception stored by the coroutine surfaces here, in the caller of the step. The exchange
    // clears it, so it is thrown once.
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    return !handle_.done();
}

CoroutineScheduler::~CoroutineScheduler() {
    StopAllCoroutines();
}

std::shared_ptr<CoroutineNode> CoroutineScheduler::StartCoroutine(ScheduledRoutine routine) {
    if (!routine.Valid()) return nullptr;
    auto node = std::make_shared<CoroutineNode>(std::move(routine));
    // New nodes go to the front: after starting A and then B, an update steps B before A.
    node->listNext = first_;
    if (first_) first_->listPrevious = node.get();
    node->inList_ = true;
    first_ = node;
    return node;
}

void CoroutineScheduler::StopAllCoroutines() {
    // Unlinked one by one: a long chain must not free itself recursively, and nodes that wait on each
    // other must not keep each other alive.
    std::shared_ptr<CoroutineNode> node = std::move(first_);
    while (node) {
        std::shared_ptr<CoroutineNode> next = std::move(node->listNext);
        node->listPrevious = nullptr;
        node->waitForCoroutine.reset();
        // A pass in progress reads this flag to notice that its next node has left the list.
        node->inList_ = false;
        node = std::move(next);
    }
}

int CoroutineScheduler::CountCoroutines() const {
    int n = 0;
    for (const CoroutineNode* node = first_.get(); node; node = node->listNext.get())
        ++n;
    return n;
}

void CoroutineScheduler::UpdateAllCoroutines(float elapsed) {
    // From frame 7 at 2.0 seconds, an elapsed 0.5 gives frame 8 at 2.5.
    UpdateAllCoroutines(currentFrame_ + 1, currentTime_ + elapsed);
}

void CoroutineScheduler::UpdateAllCoroutines(int frame, float time) {
    currentFrame_ = frame;
    currentTime_ = time;
    std::shared_ptr<CoroutineNode> node = first_;
    while (node) {
        // The successor is taken first: the node may leave the list during its own step, and routines
        // started during the pass stand ahead of the walk.
        std::shared_ptr<CoroutineNode> next = node->listNext;
        const bool frameWait = node->waitForFrame != CoroutineNode::NO_FRAME_WAIT;
        const bool timeWait = node->waitForTime != CoroutineNode::NO_TIME_WAIT;
        // A wait that is already due (0 frames or 0 seconds from the start) resumes here too.
        if (frameWait && node->waitForFrame <= frame) {
            node->waitForFrame = CoroutineNode::NO_FRAME_WAIT;
            Advance(node);
        } else if (timeWait && node->waitForTime <= time) {
            node->waitForTime = CoroutineNode::NO_TIME_WAIT;
            Advance(node);
        } else if (node->waitForCoroutine) {
            // A routine started after its waiter stands ahead of it, so its end is seen in the
            // same pass; one standing behind the waiter is seen in the next.
            if (node->waitForCoroutine->finished) {
                node->waitForCoroutine.reset();
                Advance(node);
            }
        } else if (!frameWait && !timeWait) {
            Advance(node);
        }
        if (next && !next->inList_) break;  // the list was emptied during the step
        node = std::move(next);
    }
}

void CoroutineScheduler::Advance(const std::shared_ptr<CoroutineNode>& node) {
    bool more = false;
    try {
        more = node->fiber.MoveNext();
    } catch (...) {
        // A routine that throws counts as finished, so its waiters are released. The exception
        // then leaves the update, and the nodes behind this one are not stepped in that pass.
        node->finished = true;
        Unlink(*node);
        throw;
    }
    if (!more) {
        node->finished = true;
        Unlink(*node);
        return;
    }
    const ScheduledYield& y = node->fiber.Current();
    switch (y.kind) {
        case ScheduledYield::Kind::None:
            // A plain yield in frame 10 resumes in frame 11.
            node->waitForFrame = currentFrame_ + 1;
            break;
        case ScheduledYield::Kind::Frames:
            node->waitForFrame = currentFrame_ + std::max(y.frames, 0);
            break;
        case ScheduledYield::Kind::Seconds:
        case ScheduledYield::Kind::StateSeconds:
            // The wait counts from this pass's time: 1 second requested at 4.3 is due at 5.3, and
            // negative durations count as 0.
            node->waitForTime = currentTime_ + std::max(y.seconds, 0.0f);
            break;
        case ScheduledYield::Kind::Node:
            // A null node leaves no wait set, so the routine resumes in the next update.
            node->waitForCoroutine = y.node;
            break;
        case ScheduledYield::Kind::EngineSeconds:
            engine::Log::Error("CoroutineScheduler must use WaitForStateSeconds instead of WaitForSeconds");
            [[fallthrough]];
        case ScheduledYield::Kind::Unsupported:
            throw std::invalid_argument("CoroutineScheduler: Unexpected coroutine yield type: " + y.typeName);
    }
}

void CoroutineScheduler::Unlink(CoroutineNode& node) {
    if (!node.inList_) return;
    // Relinking drops the list's ownership of the node while its fields are still written below,
    // so the caller must hold a shared pointer to it, as Advance does.
    std::shared_ptr<CoroutineNode> next = std::move(node.listNext);
    if (next) next->listPrevious = node.listPrevious;
    if (node.listPrevious) {
        node.listPrevious->listNext = next;
    } else {
        first_ = next;
    }
    node.listPrevious = nullptr;
    node.inList_ = false;
}

}  // namespace sy
