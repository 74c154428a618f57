// A headless machine fed by a key script, isolyn's state with its screens, a temporary folder
// for fixtures and a reader of the text screen.
#pragma once

#include "engine/textscreen.h"
#include "platform/pc.h"
#include "programs/isolyn/screens.h"
#include "programs/isolyn/state.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sorvan::isolyn::testing {

using sorvan::testing::Folder;
using sorvan::testing::screen_text;

// Row `row` of the text dump NAME.txt written by {dump NAME}.
inline std::string dump_row(const Folder& f, const std::string& name, int row) {
    return f.dump_row(name, row);
}

struct Program {
    Folder folder;
    platform::Session session;
    std::unique_ptr<Isolyn> s = std::make_unique<Isolyn>();
    explicit Program(const std::string& keys = "")
        : session(platform::HeadlessOptions{keys, folder.path}) {
        s->form = isolyn_form();
        s->defs.prefix = folder.path + "/";
        engine::CLEARSCRN();
    }
};

// A data file of X, Y and V with the given records ("x y v" each).
inline std::string grid_file(const std::vector<std::string>& records, int nvar = 3) {
    static const char* names[] = {"X         EAST      ", "Y         NORTH     ",
                                  "V         PPM       ", "SD        PPM       "};
    std::string t = "test grid\n" + std::to_string(nvar) + "\n";
    for (int k = 0; k < nvar; ++k)
        t += std::string(names[k % 4]) + "\n";
    for (const std::string& r : records)
        t += r + "\n";
    return t;
}

} // namespace sorvan::isolyn::testing
