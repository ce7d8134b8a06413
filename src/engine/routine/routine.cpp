/*
 * Runs coroutines as tasks that a scheduler resumes when their waits are over. An awaiter's
 * await_suspend records the wait in the coroutine's promise, and TickPhase reads it there from the
 * innermost routine of each task. Nested routines are linked parent to child, and control passes
 * between them directly, without a trip through the scheduler. Stopping only marks a task; Sweep
 * frees it once no tick is in progress and the task is not executing. A Routine owns its frame
 * until Release hands it to a task or an awaiter.
 */
#include "engine/routine/routine.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {
RoutineScheduler* g_scheduler = nullptr;  // the running engine's scheduler

// Frees a routine and every nested routine it awaits, innermost first.
// Recursive, as chains are a few routines deep: no list is made for them.
void DestroyChain(Routine::Handle root) {
    if (!root) return;
    // The child handle lives in root's promise, so it has to be read before root is destroyed.
    DestroyChain(root.promise().child);
    root.destroy();
}
}  // namespace

void Routine::Reset() {
    if (handle_) DestroyChain(handle_);
    handle_ = {};
}

// Rethrows to learn the exception's type. The coroutine then goes on to its final suspend, so a
// parent awaiting it resumes as if the child had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine stopped on an exception: {0}", e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    h.promise().done = true;
    // Returning the parent resumes it within the same resume() call without deepening the stack. A
    // root has no parent, so control goes back to whoever resumed it. The finished frame stays
    // suspended until it is destroyed elsewhere.
    if (Handle parent = h.promise().parent) return parent;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().parent = parent;
    // The link down lets TickPhase find the leaf and DestroyChain free it; the link up brings
    // control back at the end. Returning the child starts it at once.
    parent.promise().child = child;
    parent.promise().wait = WaitKind::Child;
    return child;
}

void Routine::ChildAwaiter::await_resume() noexcept {
    if (!child) return;
    if (Handle parent = child.promise().parent) {
        // Unlinked before the child is destroyed, so no walk down the chain can reach a freed
        // frame.
        parent.promise().child = {};
        parent.promise().wait = WaitKind::None;
    }
    child.destroy();
    child = {};
}

void NextFrame::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = WaitKind::NextFrame;
    // A wait begun in frame 7 is over from frame 8 on, however often the scheduler ticks within
    // frame 7.
    h.promise().frame = Time::frameCount();
}
void WaitSeconds::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = WaitKind::ScaledSeconds;
    // Stored as an absolute time: 0.5 seconds awaited at time 10 ends at 10.5.
    h.promise().until = Time::timeAsDouble() + seconds;
}
void WaitRealSeconds::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = WaitKind::RealSeconds;
    h.promise().until = Time::realtimeSinceStartup() + seconds;
}
void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = WaitKind::Until;
    // await_ready has already tried the predicate, so it was false or empty. TickPhase treats an
    // empty one as ready, so that costs one wait rather than hanging.
    h.promise().predicate = predicate;
}
void WaitWhile::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = WaitKind::Until;
    auto p = predicate;
    // Inverted, so that both kinds of condition share WaitKind::Until.
    h.promise().predicate = [p] { return !p(); };
}
void EndOfFrame::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = WaitKind::EndOfFrame;
}

// `stopped` marks a task for Sweep; `running` is set while its coroutine is on the call stack,
// when its frame must not be freed.
struct RoutineScheduler::Task {
    std::uint64_t id;
    ObjectId owner;
    Routine::Handle root;
    bool stopped = false;
    bool running = false;
};

struct RoutineScheduler::Impl {
    std::vector<Task> tasks;
    std::vector<Routine::Handle> dead;  // Sweep's list
    std::uint64_t nextId = 1;
    // Depth of nested ticks. While it is above zero no task is erased, which keeps TickPhase's
    // indices valid.
    int ticking = 0;
};

RoutineScheduler::RoutineScheduler() : impl_(new Impl) {
    // The first scheduler made becomes the current one; others made during its life do not replace
    // it.
    if (!g_scheduler) g_scheduler = this;
}

RoutineScheduler::~RoutineScheduler() {
    for (Task& t : impl_->tasks) {
        if (t.root) DestroyChain(t.root);
    }
    delete impl_;
    if (g_scheduler == this) g_scheduler = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() {
    return g_scheduler;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine r) {
    if (!owner.isActiveAndEnabled()) {
        Log::Error(&owner, "Routine couldn't be started because {0} is inactive or disabled",
                   owner.gameObject().name);
        // The routine never runs: `r` still owns its frame and frees it on return.
        return {};
    }
    return Add(owner.id(), std::move(r));
}

RoutineHandle RoutineScheduler::Start(Routine r) {
    return Add(ObjectId{}, std::move(r));
}

RoutineHandle RoutineScheduler::Add(ObjectId owner, Routine r) {
    Routine::Handle h = r.Release();
    if (!h) return {};
    // Ids start at 1, so 0 stays free to mean an unset handle.
    const std::uint64_t id = impl_->nextId++;
    impl_->tasks.push_back(Task{id, owner, h});
    // Runs at once up to the first wait, as a freshly started routine does.
    const std::size_t index = impl_->tasks.size() - 1;
    // Set before resuming, so a routine that stops itself during its first run is not freed under
    // its own feet.
    impl_->tasks[index].running = true;
    h.resume();
    // The vector may have grown while it ran: find the task again.
    for (Task& t : impl_->tasks) {
        if (t.id == id) {
            t.running = false;
            if (t.root.done()) t.stopped = true;
            break;
        }
    }
    if (impl_->ticking == 0) Sweep();
    // A routine that finished or was stopped before its first wait gives an unset handle.
    return IsRunning(RoutineHandle{id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle h) {
    for (Task& t : impl_->tasks) {
        // Only a mark: a routine that stops itself carries on to its next suspension and is not
        // resumed after that.
        if (t.id == h.id) t.stopped = true;
    }
    if (impl_->ticking == 0) Sweep();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    const ObjectId id = owner.id();
    for (Task& t : impl_->tasks) {
        if (t.owner == id) t.stopped = true;
    }
    if (impl_->ticking == 0) Sweep();
}

void RoutineScheduler::StopAll() {
    for (Task& t : impl_->tasks)
        t.stopped = true;
    if (impl_->ticking == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    for (const Task& t : impl_->tasks) {
        if (t.id == h.id) return !t.stopped;
    }
    return false;
}

int RoutineScheduler::Count() const {
    int n = 0;
    for (const Task& t : impl_->tasks)
        n += !t.stopped;
    return n;
}

void RoutineScheduler::Tick() {
    TickPhase(false);
}
void RoutineScheduler::TickEndOfFrame() {
    TickPhase(true);
}

void RoutineScheduler::TickPhase(bool endOfFrame) {
    ++impl_->ticking;
    // Fixed before the loop, so routines started during this pass are first considered in the next
    // one.
    const std::size_t n = impl_->tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        Task* t = &impl_->tasks[i];
        if (t->stopped) continue;
        // Checked before the wait, so a routine whose owner is gone or disabled ends even if its
        // wait is far from over.
        if (t->owner.IsSet()) {
            auto* b = dynamic_cast<Behaviour*>(ResolveObject(t->owner));
            if (!b || !b->isActiveAndEnabled()) {
                t->stopped = true;
                continue;
            }
        }
        // Only the innermost routine has a wait of its own; those above it are waiting on a child.
        Routine::Handle leaf = t->root;
        while (leaf.promise().child)
            leaf = leaf.promise().child;
        auto& p = leaf.promise();
        bool ready = false;
        switch (p.wait) {
            case WaitKind::None:
                ready = !endOfFrame;
                break;
            case WaitKind::NextFrame:
                ready = !endOfFrame && Time::frameCount() > p.frame;
                break;
            // A tiny tolerance keeps float step sums from costing a whole extra frame.
            case WaitKind::ScaledSeconds:
                ready = !endOfFrame && Time::timeAsDouble() + 1e-6 >= p.until;
                break;
            case WaitKind::RealSeconds:
                ready = !endOfFrame && Time::realtimeSinceStartup() + 1e-6 >= p.until;
                break;
            case WaitKind::Until:
                ready = !endOfFrame && (!p.predicate || p.predicate());
                break;
            case WaitKind::EndOfFrame:
                ready = endOfFrame;
                break;
            case WaitKind::Child:
                ready = false;
                break;
        }
        if (!ready) continue;
        // Cleared before resuming, because the routine records its next wait while it runs;
        // clearing afterwards would wipe that out.
        p.wait = WaitKind::None;
        p.predicate = nullptr;
        const std::uint64_t id = t->id;
        t->running = true;
        leaf.resume();
        // The resumed code may have started routines and moved the vector's storage, so the task
        // is looked up again by id.
        t = nullptr;
        for (Task& again : impl_->tasks) {
            if (again.id == id) {
                again.running = false;
                // Asks the root, not the leaf: a finished leaf has already passed control to its
                // parent within the same resume.
                if (again.root.done()) again.stopped = true;
                break;
            }
        }
    }
    --impl_->ticking;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (impl_->ticking > 0) return;
    // Freed after the erase, as a freed routine's locals may stop routines. The list is kept for its room
    // (taken out while in use, in case freeing one sweeps again).
    std::vector<Routine::Handle> dead = std::move(impl_->dead);
    dead.clear();
    std::erase_if(impl_->tasks, [&](Task& t) {
        // A task still running is left in the list; the sweep after its resume returns picks it
        // up.
        if (t.stopped && !t.running) {
            dead.push_back(t.root);
            return true;
        }
        return false;
    });
    for (Routine::Handle h : dead)
        DestroyChain(h);
    impl_->dead = std::move(dead);
}

RoutineHandle StartRoutine(Behaviour& owner, Routine r) {
    if (!g_scheduler) {
        Log::Error("No routine scheduler is running");
        return {};
    }
    return g_scheduler->Start(owner, std::move(r));
}

void StopRoutine(RoutineHandle h) {
    if (g_scheduler) g_scheduler->Stop(h);
}

void StopAllRoutines(const Behaviour& owner) {
    if (g_scheduler) g_scheduler->StopAll(owner);
}

}  // namespace engine
