// A screen for duomak's unit tests: keeps the text written to each cell, the messages and
// questions in order, and answers questions from a list.
#pragma once

#include "programs/duomak/ui.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace sorvan::duomak::test {

class FakeUi : public Ui {
  public:
    FakeUi() { rows.fill(std::string(80, ' ')); }

    void write(int row, int column, std::string_view text, int flags) override {
        put(row, column, text);
        if (flags != 0) reverse.push_back(std::string(text));
    }
    void blank(int row, int column, int length) override {
        put(row, column, std::string(length, ' '));
    }
    void message(int, int, std::string_view text) override { messages.emplace_back(text); }
    bool ask(int, int, std::string_view question) override {
        questions.emplace_back(question);
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void buzz() override { ++buzzes; }
    void load_list(std::string_view field, std::span<const Name> values, int current) override {
        auto& l = lists[std::string(field)];
        l.assign(values.begin(), values.end());
        list_current[std::string(field)] = current;
    }
    void put_real(std::string_view field, float value, int) override {
        reals[std::string(field)] = value;
    }
    void redraw(std::string_view) override {}
    void erase(std::string_view field) override { erased.emplace_back(field); }

    // The text of a row from a column on, without trailing blanks.
    std::string at(int row, int column, int length) const {
        return rows[row].substr(column, length);
    }

    std::array<std::string, 25> rows;
    std::vector<std::string> reverse, messages, questions, erased;
    std::deque<bool> answers;
    std::map<std::string, std::vector<Name>> lists;
    std::map<std::string, int> list_current;
    std::map<std::string, float> reals;
    int buzzes = 0;

  private:
    void put(int row, int column, std::string_view text) {
        if (row < 0 || row > 24) return;
        for (std::size_t k = 0; k < text.size() && column + k < 80; ++k)
            rows[row][column + k] = text[k];
    }
};

} // namespace sorvan::duomak::test
