// unisum's field handler: each field's value taken, checked and acted upon.
#include "classes.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/values.h"
#include "program.h"
#include "reader.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sorvan::unisum {
namespace {

using engine::FieldName;

// An axis maximum above its minimum; otherwise the field shows the old value again.
void axis_max(Unisum& u, const FieldName& name, float min, float& max, std::string& message,
              FieldName& next) {
    // The entry goes into a copy, so a refused one never reaches max. One equal to the minimum is
    // refused too, as it would leave an axis of no length.
    float v = max;
    engine::GETREAL(u.form, name, v);
    if (v <= min) {
        message = "Axis maximum must be .GT. minimum";
        engine::PUTREAL(u.form, name, max, 3);
        next = name;
        return;
    }
    max = v;
}

void axis_tick(Unisum& u, const FieldName& name, float& tick, std::string& message) {
    float v = tick;
    engine::GETREAL(u.form, name, v);
    // Unlike a refused maximum, a refused tick leaves the destination alone: the user moves on
    // with the old tick still in force.
    if (v <= 0.0f) {
        message = "Axis tic increment must be .GT. 0.0 ";
        engine::PUTREAL(u.form, name, tick, 3);
        return;
    }
    tick = v;
}

// The number of classes of width w over the class range, at most the program's limit.
int32_t classes_for(const Histogram& h, float w) {
    // Adding 0.5 before the cast rounds to the nearest whole number: a range of 10 with w = 3
    // gives 3.83, so 3 classes. The limit is applied while the value is still a float, so a tiny w
    // cannot overflow int32_t. w must be above zero, which the CLASSINC branch checks first.
    return int32_t(std::min(std::fabs(h.classmax - h.classmin) / w + 0.5f, float(MAXCLASS)));
}

void datafile(Unisum& u, std::string& message, FieldName& next) {
    // Kept from before UNIRESET, which blanks u.defs.datafile, so that a name that is not found
    // can give way to the former one.
    const FixedText<14> old = u.defs.datafile;
    FixedText<14> name;
    engine::GETTEXT(u.form, "DATAFILE", name);
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, u.defs.prefix.view(), name, exists);
    UNIRESET(u);
    // Stored only after the reset, since UNIINIT blanks u.defs.datafile and would wipe the new
    // name.
    u.defs.datafile = name;
    engine::PUTTEXT(u.form, "DATAFILE", name.view());
    engine::DRAWFIELDS(u.form);
    engine::BLANKAREA(20, 2, 76);
    if (!exists) {
        message = "ERROR - data file not found";
        next = "MAINMENU";
        engine::CLEARFIELD(u.form, "DATAFILE", name);
        u.defs.datafile = old;
        return;
    }
    bool failed = false;
    UNIHDR(u, failed);
    // No message is set here, so UNIFLD returns no error for this case; the data is reset and the
    // user goes to the menu.
    if (failed) {
        UNIRESET(u);
        next = "MAINMENU";
    } else {
        next = "VARIABLE";
    }
}

int32_t item_of(Unisum& u, const FieldName& name) {
    int32_t k = 0;
    std::string text;
    engine::GETITEM(u.form, name, k, text);
    return k;
}

} // namespace

// The branches report through two locals: a message that is not empty makes error true at the end,
// and next, which starts as the field the user chose, redirects the user when a branch changes it.
void UNIFLD(Unisum& u, const FieldName& name, bool& error, bool& redisplay) {
    error = false;
    redisplay = false;
    const int32_t chosen = u.form.next_field;
    const FieldName chosen_name = engine::FIELDNAME(u.form, chosen);
    FieldName next = chosen_name;
    std::string message;
    Histogram& h = u.h;
    Axes& a = u.ax;

    if (name == "FILEPREFIX") {
        engine::GETTEXT(u.form, name, u.defs.prefix);
        engine::LEFTJUST(u.defs.prefix);
        engine::PUTTEXT(u.form, name, u.defs.prefix.view());
    } else if (name == "DATAFILE") {
        datafile(u, message, next);
    } else if (name == "VARIABLE") {
        u.var = item_of(u, name) + 1;
    } else if (name == "WVARIABLE") {
        // Items count from 0, and the entry after the last variable means no weighting. With nvar
        // = 5, items 0 to 4 are variables, while item 5 gives wvar = 6 and leaves weighted false.
        u.wvar = item_of(u, name) + 1;
        u.weighted = false;
        if (u.wvar == u.var) {
            message = "ERROR - Weight variable must be different";
            u.wvar = u.hdr.nvar + 1;
            engine::SETLIST(u.form, name, u.hdr.nvar);
            next = "MAINMENU";
        } else {
            u.weighted = u.wvar <= u.hdr.nvar;
        }
    } else if (name == "LOGOPTION") {
        u.logopt = item_of(u, name) == 1;
        bool failed = false;
        UNIVALS(u, failed);
        if (failed) {
            UNIRESET(u);
            next = "MAINMENU";
        } else {
            engine::SETMENU(u.form, "MAINMENU", 5);
        }
    } else if (name == "MINVALUE") {
        engine::GETREAL(u.form, name, u.st.lower);
    } else if (name == "MAXVALUE") {
        engine::GETREAL(u.form, name, u.st.upper);
    } else if (name == "HISTOTYPE") {
        const bool relative = item_of(u, name) == 1;
        // Only a real change of type goes on, because title 4 and the axes are replaced by
        // defaults; choosing the same type again keeps what the user typed there.
        if (relative != u.relative) {
            u.relative = relative;
            u.title[3] = relative ? "Relative Frequency" : "Frequency";
            AXISDEFLT(u);
            engine::PUTTEXT(u.form, "TITLE4", u.title[3].view());
            engine::REDRAWFLD(u.form, "TITLE4");
            AXISFIELDS(u);
        }
    } else if (name == "CLASSMIN") {
        // The former minimum is kept for the NCLASS branch to compare with; the classes are not
        // rebuilt here.
        u.mem.oldmin = h.classmin;
        engine::GETREAL(u.form, name, h.classmin);
    } else if (name == "CLASSINC") {
        u.mem.oldinc = h.classinc;
        float w = h.classinc;
        engine::GETREAL(u.form, name, w);
        if (w <= 0.0f) {
            message = "Class increment must be .GT. 0.0 ";
            engine::PUTREAL(u.form, name, u.mem.oldinc, 3);
            next = "CLASSMIN";
        } else {
            h.classinc = w;
            h.nclass = classes_for(h, w);
            engine::PUTINT(u.form, "NCLASS", h.nclass);
            engine::REDRAWFLD(u.form, "NCLASS");
        }
    } else if (name == "NCLASS") {
        const int32_t old = h.nclass;
        engine::GETINT(u.form, name, h.nclass);
        // The count alone does not show a new width, as CLASSINC has already stored the count that
        // goes with it. A width changed from 5 to 2 is seen here as classinc 2 against oldinc 5.
        // With nothing changed, the user's axes are left as they are.
        if (h.nclass != old || h.classinc != u.mem.oldinc || h.classmin != u.mem.oldmin) {
            if (h.nclass <= 0) {
                message = "NCLASS must be .GT. 0, try again ";
                engine::PUTINT(u.form, name, h.nclass);
                next = "NCLASS";
            } else {
                if (h.nclass > MAXCLASS) {
                    // The entry is accepted at the limit, yet the message still makes UNIFLD
                    // return error as true.
                    message = "NCLASS truncated to program limit";
                    h.nclass = MAXCLASS;
                    engine::PUTINT(u.form, name, h.nclass);
                    engine::REDRAWFLD(u.form, name);
                }
                HISTCLASS(u);
                AXISDEFLT(u);
                AXISFIELDS(u);
            }
        }
    } else if (name == "AXISXMIN") {
        engine::GETREAL(u.form, name, a.xmin);
    } else if (name == "AXISYMIN") {
        engine::GETREAL(u.form, name, a.ymin);
    } else if (name == "AXISXMAX") {
        axis_max(u, name, a.xmin, a.xmax, message, next);
    } else if (name == "AXISYMAX") {
        axis_max(u, name, a.ymin, a.ymax, message, next);
    } else if (name == "AXISXINC") {
        axis_tick(u, name, a.xinc, message);
    } else if (name == "AXISYINC") {
        axis_tick(u, name, a.yinc, message);
    } else {
        for (int i = 0; i < 4; ++i)
            if (name == "TITLE" + std::to_string(i + 1)) engine::GETTEXT(u.form, name, u.title[i]);
    }

    error = !message.empty();
    if (error) engine::SHOWMSG(20, 2, fortio::pad(message, 75));
    engine::REDRAWFLD(u.form, name);
    // A destination outside the field table has no name to find it again by.
    u.form.next_field = next == chosen_name ? chosen : engine::FINDFIELD(u.form, next);
}

} // namespace sorvan::unisum
