// A curvana in a fresh headless machine and working folder, data files written into it, and the
// metacode it writes decoded.
#pragma once

#include "programs/curvana/screens.h"
#include "programs/curvana/state.h"
#include "programs/curvana/table.h"
#include "tests/plotlib/support.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace sorvan::curvana::testing {

using plotlib::testing::Item;

class CurvanaTest : public plotlib::testing::PlotTest {
  protected:
    void SetUp() override { begin(""); }
    // A fresh machine fed by the key script, and a curvana on its default table.
    void begin(const std::string& keys) {
        start(keys);
        c = std::make_unique<Curvana>();
        c->form = curvana_form();
        c->pkg.fatal_end = [] { throw plotlib::testing::Fatal{}; };
        CURVANATAB(*c);
    }
    // A data file of the named variables (no units) and records.
    void data_file(const std::string& name, const std::vector<std::string>& vars,
                   const std::vector<std::vector<float>>& records, const char* title = "Curves") {
        std::ofstream out(dir() / name);
        out << title << "\n" << vars.size() << "\n";
        for (const std::string& v : vars)
            out << v << std::string(20 - v.size(), ' ') << "F8.2\n";
        for (const auto& r : records) {
            for (const float v : r)
                out << v << ' ';
            out << '\n';
        }
        c->defs.datafile = name;
    }
    // The items of the metacode file the curvana wrote.
    std::vector<Item> items() {
        plotlib::CLOSEMETA(c->pkg);
        return plotlib::testing::decode(words());
    }

    std::unique_ptr<Curvana> c;
};

} // namespace sorvan::curvana::testing
