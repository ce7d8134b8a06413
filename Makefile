# The two everyday commands: `make run` and `make test`.
# Parallel jobs: one per core, but at most one per 2 GB of memory (sanitizer builds are hungry).
JOBS ?= $(shell c=$$(nproc); m=$$(awk '/MemTotal/ {print int($$2 / 2097152)}' /proc/meminfo); \
	[ "$$m" -lt 1 ] && m=1; [ "$$m" -lt "$$c" ] && echo $$m || echo $$c)
BUILD_RELEASE := build/release
BUILD_TEST := build/test
BUILD_FUZZ := build/fuzz
ARGS ?=
# `make fuzz`: seconds each harness runs, and how many run at once.
FUZZ_SECONDS ?= 180
FUZZ_JOBS ?= 4

.PHONY: setup run build test bench fuzz format format-check clean

setup:
	@bash scripts/setup-deps.sh

build: setup
	@cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_RELEASE) -j $(JOBS) --target switchyard

run: build
	@./$(BUILD_RELEASE)/switchyard $(ARGS)

test: setup format-check
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSWITCHYARD_SANITIZE=ON -DSWITCHYARD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)
	@# A fresh build has no record of how long each test takes, so ctest would start the whole-game runs
	@# wherever they fall in the list and finish late on them: seed its record with the long ones.
	@mkdir -p $(BUILD_TEST)/Testing/Temporary
	@[ -s $(BUILD_TEST)/Testing/Temporary/CTestCostData.txt ] || \
		grep -v '^#' tests/ctest_cost_seed.txt > $(BUILD_TEST)/Testing/Temporary/CTestCostData.txt
	@cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_RELEASE) -j $(JOBS)
	@for b in $(BUILD_RELEASE)/bench/bench_*; do echo "== $$b"; $$b; done

# libFuzzer harnesses (clang) over every reader of outside input; crashes land in tests/fuzz/crashers/.
fuzz: setup
	@cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_COMPILER=clang++ \
		-DSWITCHYARD_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzzers
	@bash scripts/run-fuzzers.sh $(BUILD_FUZZ) $(FUZZ_SECONDS) $(FUZZ_JOBS)

format:
	@find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# Fails, naming the files and lines, where the sources differ from the project's .clang-format.
format-check: setup
	@find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf build
