#pragma once
// GoodRoundPlayer: plays a round by touch as a careful player would. One drag at a time, from a train that
// has entered and is not yet bound for a track with its exit, to that exit. A train about to run into
// another is held: a train carrying a star by a finger kept on it (a held train's star is not lost by
// standing), any other by a tap that stops it; it is let go once its way is clear. Where two held trains
// wait for each other, the one held longest is let go. The way ahead of a train is followed along its own
// track and connections, not guessed from its heading.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/object/ref.h"
#include "engine/render/view/camera.h"
#include "round/input/input_manager.h"
#include "round/level/level_controller.h"
#include "round/stars/train_star.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/control/train_controller.h"
#include "trains/track_history.h"
#include "trains/train.h"

namespace mapscreens_test {

class GoodRoundPlayer {
  public:
    bool IsHolding(const sy::Train& t) const { return FindHold(t.id()) != nullptr; }
    void Frame(float dt) {
        sy::LevelController* level = sy::LevelController::instance();
        sy::InputManager* input = sy::InputManager::instance();
        if (!level || !input || !input->inputCamera()) return;
        ++frame_;
        const std::vector<sy::Train*> trains = level->trains();
        Track(trains, dt);
        // Trains are watched while a drag goes on: holds and taps use fingers of their own.
        if (pendingTap_) {
            engine::Input::QueueFinger(TAP_FINGER, engine::TouchPhase::Ended, *pendingTap_);
            pendingTap_.reset();
        } else {
            Guard(*input, trains);
        }
        if (drag_) {
            Continue(*input);
            return;
        }
        if (pendingTap_) return;
        for (sy::Train* t : trains) {
            if (!NeedsRouting(*t) || IsHolding(*t)) continue;
            sy::TrackGate* exit = t->GetBestTargetExit();
            if (!exit || Oncoming(*t, *exit, trains)) continue;
            const auto tried =
                std::find_if(tried_.begin(), tried_.end(), [&](const auto& e) { return e.first == t->id(); });
            if (tried != tried_.end() && frame_ - tried->second < 20) continue;
            if (tried != tried_.end()) tried_.erase(tried);
            tried_.emplace_back(t->id(), frame_);
            drag_ = Drag{engine::Ref<sy::Train>(*t), t->GetPosition(), exit->Position(), 0};
            Finger(*input, DRAG_FINGER, engine::TouchPhase::Began, drag_->from);
            return;
        }
    }

  private:
    struct Drag {
        engine::Ref<sy::Train> train;
        engine::Vector3 from;
        engine::Vector3 to;
        int step = 0;
    };
    /// What was seen of a train this frame, and where it goes next.
    struct Seen {
        engine::ObjectId id{};
        engine::Vector3 position{0.0f};
        float speed = 0.0f;     // now
        float topSpeed = 0.0f;  // the fastest seen: a train held or braking runs on at it once let go
        std::vector<engine::Vector3>
            ahead;  // its front along its way at its top speed, a look-ahead step each
        std::vector<engine::Vector3> body;  // its way from its last carriage on, a body step each
        float length = 0.0f;                // from its front to its last carriage
    };
    /// A train held by the player: by a tap (its engine stopped), or by a finger kept on it.
    struct Hold {
        engine::ObjectId id;
        long since = 0;
        int finger = -1;  // -1 for a tap
        engine::Vector2 screen{0.0f};
    };
    static constexpr int STEPS = 8;
    static constexpr int DRAG_FINGER = 0;
    static constexpr int TAP_FINGER = 1;
    static constexpr int FIRST_HOLD_FINGER = 2;
    static constexpr int HOLD_FINGERS = 8;
    static constexpr float LOOK_AHEAD = 2.4f;      // seconds
    static constexpr float LOOK_STEP = 0.1f;       // seconds
    static constexpr float BODY_STEP = 6.0f;       // world units between samples of a train's way
    static constexpr float CLEARANCE = 22.0f;      // world units between a locomotive and a carriage
    static constexpr long PATIENCE = 30 * 3;       // frames two held trains wait for each other
    static constexpr long MIN_PRESS = 10;          // frames a finger stays on a train it holds
    static constexpr long LET_GO_FRAMES = 30 * 2;  // frames a train let go to break a wait runs unheld

    static bool NeedsRouting(sy::Train& t) {
        auto* controller = dynamic_cast<sy::TrainController*>(t.controller());
        return controller && !controller->IsPlayerInputBlocked() && !controller->IsHandlingInput() &&
               t.HasBegunEntering() && !t.IsOnTargetTrack() && !t.IsExiting() && !t.HistoryHasExited() &&
               !t.trackHistory().HasExistingOrFutureConnection();
    }
    static bool Controllable(sy::Train& t) {
        auto* controller = dynamic_cast<sy::TrainController*>(t.controller());
        return controller && !controller->IsPlayerInputBlocked() && !controller->IsHandlingInput();
    }
    /// Another train on the exit's track runs away from that exit, towards where `t` would join it.
    static bool Oncoming(const sy::Train& t, const sy::TrackGate& exit,
                         const std::vector<sy::Train*>& trains) {
        return std::any_of(trains.begin(), trains.end(), [&](const sy::Train* o) {
            if (o == &t || !InPlay(*o) || o->CurrentTrackPosition().track.Get() != exit.track.Get())
                return false;
            return glm::dot(o->GetCurrentDirection(), exit.Position() - o->GetPosition()) < 0.0f;
        });
    }
    static bool InPlay(const sy::Train& t) { return t.HasBegunEntering() && !t.HistoryHasExited(); }
    static bool CarriesStar(sy::Train& t) {
        const sy::TrainStar* star = t.GetTrainComponent<sy::TrainStar>();
        return star && star->HasStar();
    }
    const Seen* Find(const sy::Train& t) const {
        for (const Seen& s : seen_)
            if (s.id == t.id()) return &s;
        return nullptr;
    }
    const Hold* FindHold(engine::ObjectId id) const {
        for (const Hold& h : holds_)
            if (h.id == id) return &h;
        return nullptr;
    }
    void Track(const std::vector<sy::Train*>& trains, float dt) {
        std::vector<Seen> now;
        for (sy::Train* t : trains) {
            Seen s;
            s.id = t->id();
            s.position = t->GetPosition();
            if (const Seen* before = Find(*t)) {
                s.speed = glm::length(s.position - before->position) / dt;
                s.topSpeed = std::max(before->topSpeed, s.speed);
            }
            engine::Vector3 last = s.position;
            for (const sy::Carriage* c : t->carriages()) {
                s.length += glm::length(c->transform().position() - last);
                last = c->transform().position();
            }
            s.length += CLEARANCE * 0.5f;
            sy::TrackHistory::PooledIterator it = t->trackHistory().GetIterator();
            s.ahead.push_back(s.position);
            for (float step = 0.0f; step < LOOK_AHEAD; step += LOOK_STEP)
                s.ahead.push_back(it->MoveForwards(s.topSpeed * LOOK_STEP));
            it = t->trackHistory().GetIterator();
            it->StepBack(s.length);
            const float reach = s.length + (t->Stopped() ? 0.0f : s.speed * LOOK_AHEAD);
            s.body.push_back(it->GetPosition());
            for (float along = 0.0f; along < reach; along += BODY_STEP)
                s.body.push_back(it->MoveForwards(BODY_STEP));
            now.push_back(std::move(s));
        }
        seen_ = std::move(now);
        std::erase_if(holds_, [&](const Hold& h) {
            return std::none_of(trains.begin(), trains.end(), [&](sy::Train* t) { return t->id() == h.id; });
        });
    }
    /// Whether `a`, running on along its way at its top speed, comes within the clearance of a carriage of
    /// `b` (running on at its speed now, or standing) within the look-ahead.
    bool RunsInto(const sy::Train& a, const sy::Train& b) const {
        const Seen* sa = Find(a);
        const Seen* sb = Find(b);
        if (!sa || !sb || sb->body.empty()) return false;
        const float speedB = b.Stopped() ? 0.0f : sb->speed;
        for (std::size_t k = 0; k < sa->ahead.size(); ++k) {
            // b's body at this time: the stretch of its way from its last carriage to its front.
            const float front = sb->length + speedB * LOOK_STEP * static_cast<float>(k);
            const auto first = static_cast<std::size_t>(std::max(0.0f, (front - sb->length) / BODY_STEP));
            const auto end = std::min(sb->body.size(), static_cast<std::size_t>(front / BODY_STEP) + 2);
            for (std::size_t i = first; i < end; ++i) {
                const engine::Vector3 d = sa->ahead[k] - sb->body[i];
                if (glm::length(engine::Vector3(d.x, 0.0f, d.z)) < CLEARANCE) return true;
            }
        }
        return false;
    }
    /// Whether `t` would run into a train not held by the player.
    bool BlockedByFree(const sy::Train& t, const std::vector<sy::Train*>& trains) const {
        return std::any_of(trains.begin(), trains.end(), [&](const sy::Train* o) {
            return o != &t && InPlay(*o) && !FindHold(o->id()) && RunsInto(t, *o);
        });
    }
    /// Whether `t` and a train held by the player would each run into the other.
    bool WaitsForAHeldOne(const sy::Train& t, const std::vector<sy::Train*>& trains) const {
        return std::any_of(trains.begin(), trains.end(), [&](const sy::Train* o) {
            return o != &t && InPlay(*o) && FindHold(o->id()) && RunsInto(t, *o) && RunsInto(*o, t);
        });
    }
    void Guard(sy::InputManager& input, const std::vector<sy::Train*>& trains) {
        // Let a held train go once it would run into nothing; where held trains only wait for each other,
        // let the one held longest go.
        const Hold* longest = nullptr;
        for (const Hold& h : holds_) {
            sy::Train* t = TrainOf(h.id, trains);
            if (!t) continue;
            if (h.finger < 0 && !t->Stopped()) {
                Forget(h.id);  // something else started it again
                return;
            }
            // A finger lifted too soon would be a tap, and stop the train.
            if (h.finger >= 0 && frame_ - h.since < MIN_PRESS) continue;
            const bool clear = std::none_of(trains.begin(), trains.end(), [&](const sy::Train* o) {
                return o != t && InPlay(*o) && RunsInto(*t, *o);
            });
            if (clear) {
                Release(input, h, *t);
                return;
            }
            if (!BlockedByFree(*t, trains) && WaitsForAHeldOne(*t, trains) && frame_ - h.since >= PATIENCE &&
                (!longest || h.since < longest->since))
                longest = &h;
        }
        if (longest) {
            if (sy::Train* t = TrainOf(longest->id, trains)) {
                // Let go to break the wait: not held again at once for the same meeting.
                letGo_.emplace_back(t->id(), frame_);
                Release(input, *longest, *t);
                return;
            }
        }
        // Hold one of two trains about to meet: the one running into the other, or, when that one carries a
        // star and the other also runs into it, the other.
        for (sy::Train* a : trains) {
            if (!InPlay(*a) || a->Stopped() || a->IsExiting() || IsHolding(*a) || RecentlyLetGo(*a)) continue;
            for (sy::Train* b : trains) {
                if (a == b || !InPlay(*b) || !RunsInto(*a, *b)) continue;
                sy::Train* hold = a;
                if (CarriesStar(*a) && !CarriesStar(*b) && !b->Stopped() && !b->IsExiting() &&
                    !IsHolding(*b) && Controllable(*b) && RunsInto(*b, *a))
                    hold = b;
                if (!Controllable(*hold)) continue;
                Press(input, *hold);
                return;
            }
        }
    }
    /// A train let go to break two held trains' wait is not held again for a while.
    bool RecentlyLetGo(const sy::Train& t) {
        std::erase_if(letGo_, [&](const auto& e) { return frame_ - e.second > LET_GO_FRAMES; });
        return std::any_of(letGo_.begin(), letGo_.end(), [&](const auto& e) { return e.first == t.id(); });
    }
    static sy::Train* TrainOf(engine::ObjectId id, const std::vector<sy::Train*>& trains) {
        for (sy::Train* t : trains)
            if (t->id() == id) return t;
        return nullptr;
    }
    void Forget(engine::ObjectId id) {
        std::erase_if(holds_, [&](const Hold& h) { return h.id == id; });
    }
    /// A train with a star is held by a finger left on it; any other is stopped by a tap.
    void Press(sy::InputManager& input, sy::Train& t) {
        Hold hold{t.id(), frame_};
        if (CarriesStar(t)) {
            for (int f = FIRST_HOLD_FINGER; f < FIRST_HOLD_FINGER + HOLD_FINGERS && hold.finger < 0; ++f)
                if (std::none_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.finger == f; }))
                    hold.finger = f;
        }
        if (hold.finger >= 0) {
            hold.screen = Screen(input, t.GetPosition());
            engine::Input::QueueFinger(hold.finger, engine::TouchPhase::Began, hold.screen);
        } else {
            Tap(input, t);
        }
        holds_.push_back(hold);
    }
    void Release(sy::InputManager& input, const Hold& h, sy::Train& t) {
        if (h.finger >= 0)
            engine::Input::QueueFinger(h.finger, engine::TouchPhase::Ended, h.screen);
        else if (t.Stopped())
            Tap(input, t);
        Forget(h.id);
    }
    void Tap(sy::InputManager& input, sy::Train& t) {
        const engine::Vector2 at = Screen(input, t.GetPosition());
        engine::Input::QueueFinger(TAP_FINGER, engine::TouchPhase::Began, at);
        pendingTap_ = at;
    }
    void Continue(sy::InputManager& input) {
        ++drag_->step;
        const float f = std::min(1.0f, static_cast<float>(drag_->step) / STEPS);
        const engine::Vector3 at = drag_->from + (drag_->to - drag_->from) * f;
        if (drag_->step <= STEPS) {
            Finger(input, DRAG_FINGER, engine::TouchPhase::Moved, at);
        } else {
            Finger(input, DRAG_FINGER, engine::TouchPhase::Ended, drag_->to);
            drag_.reset();
        }
    }
    static engine::Vector2 Screen(sy::InputManager& input, const engine::Vector3& world) {
        const engine::Vector3 s = input.inputCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static void Finger(sy::InputManager& input, int finger, engine::TouchPhase phase,
                       const engine::Vector3& world) {
        engine::Input::QueueFinger(finger, phase, Screen(input, world));
    }

    std::optional<Drag> drag_;
    std::optional<engine::Vector2> pendingTap_;
    std::vector<std::pair<engine::ObjectId, long>> tried_;
    std::vector<Seen> seen_;
    std::vector<Hold> holds_;
    std::vector<std::pair<engine::ObjectId, long>> letGo_;
    long frame_ = 0;
};

}  // namespace mapscreens_test
