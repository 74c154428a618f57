// A headless machine and grest's state for the unit tests, with helpers to place samples and
// set up a model.
#pragma once

#include "platform/pc.h"
#include "programs/grest/screens.h"
#include "programs/grest/state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace sorvan::grest::testing {

// A folder of this process for the test's files.
struct Folder {
    std::string path = ::testing::TempDir() + "grest-test-" + std::to_string(getpid());
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

struct Machine {
    Folder folder;
    platform::Session session;
    std::unique_ptr<Grest> g = std::make_unique<Grest>();
    explicit Machine(const std::string& keys = "")
        : session(platform::HeadlessOptions{keys, folder.path}) {
        g->form = grest_form();
    }

    // Samples (x, y, value of entry 1), sorted by Y as the reader leaves them.
    void samples(const std::vector<std::array<float, 3>>& s) {
        Data& d = g->data;
        d.n = int32_t(s.size());
        d.xmin = d.ymin = 1.0E30f;
        d.xmax = d.ymax = -1.0E30f;
        std::vector<std::pair<float, int16_t>> order;
        for (std::size_t i = 0; i < s.size(); ++i) {
            d.x[i] = s[i][0];
            d.y[i] = s[i][1];
            d.v[i][0] = s[i][2];
            d.xmin = std::min(d.xmin, s[i][0]);
            d.xmax = std::max(d.xmax, s[i][0]);
            d.ymin = std::min(d.ymin, s[i][1]);
            d.ymax = std::max(d.ymax, s[i][1]);
            order.emplace_back(s[i][1], int16_t(i + 1));
            g->poly.flags[i] = 1;
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < order.size(); ++i) {
            d.ysorted[i] = order[i].first;
            d.yindex[i] = order[i].second;
        }
    }

    // Entry k: one structure (type, C, major and minor range, angle) over a nugget.
    Entry& model(int32_t k, int32_t type, float c, float range, float nugget = 0.0f) {
        Entry& e = g->list.e[std::size_t(k - 1)];
        e.nugget = nugget;
        e.type[0] = type;
        e.c[0] = e.cshown[0] = c;
        e.rmajor[0] = e.rmajorshown[0] = range;
        e.rminor[0] = e.rminorshown[0] = range;
        e.sill = nugget + c;
        e.blockcov = e.sill;
        e.column = k + 2;
        g->list.ne = std::max(g->list.ne, k);
        return e;
    }

    void search(float radius, int32_t sectors, int32_t maxper, int32_t minpts,
                int32_t maxempty = 0) {
        Search& s = g->search;
        s.rmajor = s.rminor = radius;
        s.angle = 0.0f;
        s.sectors = sectors;
        s.maxper = maxper;
        s.minpts = minpts;
        s.maxempty = maxempty;
        s.euclid = true;
    }
};

} // namespace sorvan::grest::testing
