// A headless machine fed by a key script, markmap's state with its screens and NCAR attached,
// fixture files in a folder of their own, the screen's text, and the metacode file decoded.
#pragma once

#include "engine/textscreen.h"
#include "engine/values.h"
#include "metacode_read.h"
#include "platform/pc.h"
#include "plotlib/ncar.h"
#include "programs/markmap/screens.h"
#include "programs/markmap/state.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

extern "C" {
void aggetf_(const char* name, float* value, std::size_t name_len);
}

namespace sorvan::markmap::testing {

inline float autograph(const std::string& name) {
    float v = 0.0f;
    aggetf_(name.data(), &v, name.size());
    return v;
}

using sorvan::testing::data_file;
using sorvan::testing::Folder;
using sorvan::testing::screen_text;

struct Program {
    Folder folder;
    platform::Session session;
    std::unique_ptr<Markmap> m = std::make_unique<Markmap>();
    explicit Program(const std::string& keys = "")
        : session(platform::HeadlessOptions{keys, folder.path}) {
        m->form = markmap_form();
        m->defs.prefix = folder.path + "/";
        plotlib::attach_ncar(m->pkg);
        engine::CLEARSCRN();
    }
    std::string path(const std::string& name) const { return folder.path + "/" + name; }
};

} // namespace sorvan::markmap::testing
