# The two user commands: `make run` and `make test`.
BUILD := build
JOBS := $(shell nproc)
PROGRAMS := sorvan duomak gammik tablix holdout grest unisum isolyn markmap curvana

.PHONY: run test build setup

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

# Starts the launcher (or, while it is missing, the first program there is) in build/demo.
run: build
	@[ -d $(BUILD)/demo ] || cp -r examples $(BUILD)/demo
	@cd $(BUILD)/demo && for p in $(PROGRAMS); do \
	  if [ -x ../bin/$$p ]; then exec ../bin/$$p; fi; done; \
	  echo "no program has been built yet"

test: build
	@ctest --test-dir $(BUILD) -j$(JOBS) --output-on-failure
	@cmake -S . -B $(BUILD)/asan -DSORVAN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(BUILD)/asan -j$(JOBS) --target unit_tests
	@ctest --test-dir $(BUILD)/asan -L unit -j$(JOBS) --output-on-failure
