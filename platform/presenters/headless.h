// Headless presenter: keys from a key script, nothing drawn, virtual time, dumps on request.
#pragma once

#include "../presenter.h"
#include "keyscript.h"

#include <string>

namespace sorvan::platform {

class HeadlessPresenter : public Presenter {
  public:
    // Script from options.script; dumps under options.dump_dir, else $SORVAN_DUMP_DIR, else ".".
    explicit HeadlessPresenter(const HeadlessOptions& options);
    // Script read from a file descriptor (stdin), byte by byte.
    HeadlessPresenter(int fd, std::string dump_dir);

    void wait_key(Machine& m) override;
    void poll_input(Machine& m) override;
    uint32_t read_ticks(Machine& m) override;
    DosTime time_of_day(Machine& m) override;

  private:
    // Runs script commands until keys are queued or the script ends; false at the end.
    bool advance(Machine& m);
    KeyScriptReader reader_;
    std::string dump_dir_;
    uint32_t ticks_;
    bool ended_ = false;
};

// The dump directory when none is given: $SORVAN_DUMP_DIR, else ".".
std::string default_dump_dir();

} // namespace sorvan::platform
