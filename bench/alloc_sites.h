// Where a benchmark's counted allocations come from. While recording, each allocation's call stack goes into
// a fixed table (the recorder itself must not allocate); Report prints the commonest stacks, each frame as
// "module +offset [symbol]", which `addr2line -f -C -i -e module offset` turns into functions and lines.
#pragma once

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace bench {

class AllocSites {
  public:
    static constexpr int DEPTH = 16;
    static constexpr std::size_t CAPACITY = 1 << 16;

    // The first backtrace loads the unwinder, which allocates: done here, before recording starts.
    AllocSites() {
        void* warm[2];
        backtrace(warm, 2);
    }

    void SetRecording(bool on) { on_.store(on, std::memory_order_relaxed); }
    // Marks the stacks recorded from now on (a frame's index), so that a report can pick frames.
    void SetTag(long tag) { tag_.store(tag, std::memory_order_relaxed); }

    // Called from operator new. Allocations made while recording (the unwinder's own) are not recorded.
    void Record() {
        if (!on_.load(std::memory_order_relaxed)) return;
        thread_local bool inside = false;
        if (inside) return;
        inside = true;
        const std::size_t i = count_.fetch_add(1, std::memory_order_relaxed);
        if (i < CAPACITY) {
            Stack& s = stacks_[i];
            s.depth = backtrace(s.frames.data(), DEPTH);
            s.tag = tag_.load(std::memory_order_relaxed);
        }
        inside = false;
    }

    // The `top` commonest stacks, skipping the `skip` innermost frames (the recorder and operator new).
    // With `keep`, only the stacks whose tag it accepts.
    template <class Keep = bool (*)(long)>
    void Report(
        std::FILE* out, int top, Keep keep = [](long) { return true; }, int skip = 2) {
        SetRecording(false);
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < std::min(count_.load(), CAPACITY); ++i)
            if (keep(stacks_[i].tag)) order.push_back(i);
        const std::size_t n = order.size();
        auto less = [this](std::size_t a, std::size_t b) {
            return std::lexicographical_compare(
                stacks_[a].frames.begin(), stacks_[a].frames.begin() + stacks_[a].depth,
                stacks_[b].frames.begin(), stacks_[b].frames.begin() + stacks_[b].depth);
        };
        std::sort(order.begin(), order.end(), less);
        struct Group {
            std::size_t first;
            std::size_t count;
        };
        std::vector<Group> groups;
        for (std::size_t k = 0; k < n; ++k) {
            if (!groups.empty() && !less(order[groups.back().first], order[k]))
                ++groups.back().count;
            else
                groups.push_back({k, 1});
        }
        std::sort(groups.begin(), groups.end(),
                  [](const Group& a, const Group& b) { return a.count > b.count; });
        std::fprintf(out, "%zu allocations recorded (%zu made while recording)\n", n, count_.load());
        for (int g = 0; g < top && g < static_cast<int>(groups.size()); ++g) {
            const Stack& s = stacks_[order[groups[g].first]];
            std::fprintf(out, "== %zu allocations\n", groups[g].count);
            for (int f = skip; f < s.depth; ++f) {
                Dl_info info{};
                // A return address points after the call; one byte back is the call's own line.
                const auto at = reinterpret_cast<std::uintptr_t>(s.frames[f]) - 1;
                if (dladdr(s.frames[f], &info) && info.dli_fname) {
                    std::fprintf(
                        out, "  %s +0x%zx %s\n", info.dli_fname,
                        static_cast<std::size_t>(at - reinterpret_cast<std::uintptr_t>(info.dli_fbase)),
                        info.dli_sname ? info.dli_sname : "");
                } else {
                    std::fprintf(out, "  ? %p\n", s.frames[f]);
                }
            }
        }
    }

  private:
    struct Stack {
        std::array<void*, DEPTH> frames;
        int depth = 0;
        long tag = 0;
    };
    std::atomic<bool> on_{false};
    std::atomic<std::size_t> count_{0};
    std::atomic<long> tag_{0};
    std::array<Stack, CAPACITY> stacks_{};
};

}  // namespace bench
