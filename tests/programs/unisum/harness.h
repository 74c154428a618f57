// A headless machine fed by a key script, unisum's state with its screens, and the helpers the
// tests use to fill the sample store, write fixtures and read the screen.
#pragma once

#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "platform/pc.h"
#include "programs/unisum/screens.h"
#include "programs/unisum/state.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sorvan::unisum::testing {

using sorvan::testing::data_file;
using sorvan::testing::Folder;
using sorvan::testing::screen_text;

struct Program {
    Folder folder;
    platform::Session session;
    std::unique_ptr<Unisum> u = std::make_unique<Unisum>();
    explicit Program(const std::string& keys = "")
        : session(platform::HeadlessOptions{keys, folder.path}) {
        u->form = unisum_form();
        u->defs.prefix = folder.path + "/";
        engine::CLEARSCRN();
    }
    // The sample store as UNIVALS leaves it: values sorted ascending, record k holding
    // values[k - 1] with weight weights[k - 1]; the limits take in every value.
    void store(std::vector<float> values, std::vector<float> weights = {}) {
        SampleStore& s = u->s;
        s.n = int32_t(values.size());
        s.nmiss = 0;
        for (int32_t k = 0; k < s.n; ++k) {
            s.values[k] = values[k];
            s.recno[k] = int16_t(k + 1);
            s.weights[k] = weights.empty() ? 1.0f : weights[k];
            if (values[k] >= MISSING) ++s.nmiss;
        }
        u->weighted = !weights.empty();
        u->st.lower = -NOLIMIT;
        u->st.upper = NOLIMIT;
    }
};

} // namespace sorvan::unisum::testing
