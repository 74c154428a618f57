// The duomak program: its state, its form storage and the routines of its menu loop and field
// handler.
#pragma once

#include "engine/defaults.h"
#include "engine/form.h"
#include "programs/duomak/state.h"
#include "programs/duomak/ui.h"

#include <map>
#include <memory>
#include <string>

namespace sorvan::duomak {

// Ui on the form engine. It remembers the text it stored in each real field, so the handler can
// tell a limit the user retyped from one merely passed through.
class EngineUi : public Ui {
  public:
    explicit EngineUi(engine::FormStorage& form) : form_(form) {}
    void write(int row, int column, std::string_view text, int flags) override;
    void blank(int row, int column, int length) override;
    void message(int row, int column, std::string_view text) override;
    bool ask(int row, int column, std::string_view question) override;
    void buzz() override;
    void load_list(std::string_view field, std::span<const Name> values, int current) override;
    void put_real(std::string_view field, float value, int decimals) override;
    void redraw(std::string_view field) override;
    void erase(std::string_view field) override;

    // Whether the field still shows what put_real stored there.
    bool unchanged(std::string_view field) const;
    void forget() { stored_.clear(); }

  private:
    engine::FormStorage& form_;
    std::map<std::string, std::string> stored_;
};

struct Duomak {
    engine::FormStorage form;
    std::unique_ptr<DuomakState> st = std::make_unique<DuomakState>();
    engine::Defaults defaults;
    EngineUi ui{form};
    // The full pair file name the user agreed to replace.
    std::string overwrite_ok;

    Duomak();
};

void DUOMAKMAIN(Duomak& p);
void DUOMAKINIT(Duomak& p);
void DUOMAKMENU(Duomak& p);
void DUOMAKEDIT(Duomak& p);
void DUOMAKSCR(Duomak& p, int32_t screen);
void DUOMAKFLD(Duomak& p, const engine::FieldName& name, bool& error, bool& redisplay);
void CLOCKSEED(Duomak& p);

// Blanks the description panel, rows 13 to 18 from column 42.
void blank_panel();

// The pair file name for a data file name: its part before the first '.' and ".pcf".
FileName pair_name_for(const FileName& datafile);

// Asks before an existing pair file is replaced; "no" leaves the name and its field blank.
// True when the name may be written.
bool confirm_pair_file(Duomak& p);

} // namespace sorvan::duomak
