// The batch statistics report: one run of the reader and the statistics per variable, then the
// table in groups of five variables.
#include "batch.h"

#include "engine/display.h"
#include "engine/editor.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "platform/pc.h"
#include "platform/printer.h"
#include "program.h"
#include "reader.h"
#include "stats.h"

#include <fstream>

namespace sorvan::unisum {
namespace {

using fortio::Item;

const std::vector<std::string> PRINTER_BOX = {
    "  ERROR accessing the printer... ", "An ERROR was encountered while   ",
    "trying to access the printer     ", "Check that the printer is ready, ",
    "  connected, and online.         "};
const std::vector<std::string> FILE_BOX = {
    "  ERROR creating report file ... ", "An ERROR was encountered while   ",
    "trying to create the named file. ", "Check that the disk is not full, ",
    "  or that the drive is ready for ", "  use.                           "};
const std::vector<std::string> WRITE_BOX = {
    "    ERROR writing results...     ", "An ERROR was encountered while   ",
    "trying to WRITE the statistics.  ", "Check that the output device is  ",
    "  ready, and try again.          "};

// BATCHSTAT recognises page breaks by comparing lines with this constant, so batch_lines must push
// exactly this string.
const std::string FORM_FEED = std::string(" ") + char(12);

// Channel 14: the printer (printer 0 through the BIOS) or a text file.
class Channel {
  public:
    // Switches put to the printer, then asks for its status: 0x0200 puts function 2 in AH, the
    // status call of BIOS interrupt 17h, and the answer comes back in AH.
    bool open_printer() {
        printer_ = true;
        platform::Regs r;
        r.ax = 0x0200;
        platform::int17(r);
        return !failed(r.ah());
    }
    bool open_file(const std::string& name) {
        // Binary mode keeps '\n' as a single byte. An existing file is emptied at once, so the
        // question about overwriting has to come before this call.
        file_.open(name, std::ios::binary | std::ios::trunc);
        return bool(file_);
    }
    // One write of one or more records ('\n' between them); false when it failed.
    bool put(const std::string& records) {
        if (!printer_) {
            file_ << records << '\n';
            // Flushing after each write makes a full disk show up at the line that failed rather
            // than when the stream closes.
            file_.flush();
            return bool(file_);
        }
        // ok stands last in each && chain below, so bytes are still sent after an earlier failure
        // while the result stays false. The printer gets '\r' and '\n' at each record end, the
        // file only '\n'.
        bool ok = true;
        for (const char c : records) {
            if (c == '\n')
                ok = byte('\r') && byte('\n') && ok;
            else
                ok = byte(uint8_t(c)) && ok;
        }
        return byte('\r') && byte('\n') && ok;
    }

  private:
    static bool failed(uint8_t status) {
        return status & (platform::kPrinterTimeout | platform::kPrinterIoError);
    }
    bool byte(uint8_t c) {
        platform::Regs r;
        // The character lands in AL and AH stays 0, which selects the BIOS function that prints
        // one character.
        r.ax = c;
        platform::int17(r);
        return !failed(r.ah());
    }
    bool printer_ = false;
    std::ofstream file_;
};

void page_header(std::vector<std::string>& out, const Unisum& u, const std::string& datafile) {
    out.push_back(fortio::write("(//,25X,' B A T C H   S T A T I S T I C S ')", {}));
    if (u.logopt) out.push_back(fortio::write("(/,25X,'   (for Natural Log of data)')", {}));
    out.push_back(fortio::write("(//,1X,' Data File: ',A65)", {datafile}));
}

// Adds one block of the table for variables first to last, numbered from 1 and at most five, since
// the formats and the names line have five columns.
void group(std::vector<std::string>& out, const Unisum& u, int32_t first, int32_t last) {
    std::string names(65, ' ');
    for (int32_t v = first; v <= last; ++v) {
        std::string name = u.hdr.names[v - 1].str();
        engine::RIGHTJUST(name, 10);
        // Columns are 13 wide, as in the I12,1X and F12.3,1X formats below. With 15 blanks in
        // front, the first name fills columns 16 to 25 and ends where the first number ends, after
        // 1 + 12 + 12 characters.
        names.replace(std::size_t(13 * (v - first)), 10, name);
    }
    out.push_back(fortio::write("(/,15X,A65,/,1X,78('-'))", {names}));
    // Builds one row: the label, then the chosen count of each variable. A group of fewer than
    // five simply supplies fewer items.
    const auto counts = [&](const char* label, int32_t BatchEntry::*member) {
        std::vector<Item> items{label};
        for (int32_t v = first; v <= last; ++v)
            items.emplace_back(u.batch[v - 1].*member);
        out.push_back(fortio::write("(1X,A12,5(I12,1X))", items));
    };
    const auto reals = [&](const char* label, int i) {
        std::vector<Item> items{label};
        for (int32_t v = first; v <= last; ++v)
            items.emplace_back(u.batch[v - 1].stat[i]);
        out.push_back(fortio::write("(1X,A12,5(F12.3,1X))", items));
    };
    counts("N used     :", &BatchEntry::nret);
    counts("N missing  :", &BatchEntry::nmiss);
    counts("N .LE. 0   :", &BatchEntry::nle0);
    out.push_back(" ");
    // The order must match the stat array that BATCHSTAT fills. Entries 0 to 5 are the moments, 6
    // to 10 the minimum, quartiles and maximum, with a blank line between them.
    const char* labels[11] = {"Mean       :", "Variance   :", "Std. Dev.  :", "Coef. Var. :",
                              "Skewness   :", "Kurtosis   :", "Minimum    :", "25th %tile :",
                              "Median     :", "75th %tile :", "Maximum    :"};
    for (int i = 0; i < 6; ++i)
        reals(labels[i], i);
    out.push_back(" ");
    for (int i = 6; i < 11; ++i)
        reals(labels[i], i);
    out.push_back(" ");
}

} // namespace

// Reads only u and changes nothing, so u.batch must be filled beforehand. With no variables the
// result is a page header and a form feed.
std::vector<std::string> batch_lines(const Unisum& u) {
    const std::string_view prefix = fortio::trim(u.defs.prefix.view());
    const std::string datafile = fortio::pad(std::string(prefix) + u.defs.datafile.str(), 65);
    std::vector<std::string> out;
    page_header(out, u, datafile);
    const int32_t nvar = u.hdr.nvar;
    for (int32_t i = 1; i <= nvar; i += 5) {
        group(out, u, i, std::min(i + 4, nvar));
        // i runs 1, 6, 11, 16, so it is even at each second group, giving two groups to a page.
        // With 12 variables the break falls after variable 10; with 10 variables the second
        // condition prevents an empty page.
        if (i % 2 == 0 && i + 5 <= nvar) {
            out.push_back(FORM_FEED);
            page_header(out, u, datafile);
        }
    }
    out.push_back(FORM_FEED);
    return out;
}

// Settles the destination first, then computes the statistics of all variables, and writes only
// when the table is complete. A read error therefore ends the run before a single report line goes
// out.
void BATCHSTAT(Unisum& u) {
    const int32_t nvar = u.hdr.nvar;
    u.weighted = false;
    // One past the last variable stands for no weighting. The list counts from 0, so the same
    // entry is nvar there.
    u.wvar = nvar + 1;
    engine::SETLIST(u.form, "WVARIABLE", nvar);
    engine::REDRAWFLD(u.form, "WVARIABLE");

    const int32_t choice = engine::EDITONE(u.form, "PRINTER");
    engine::BLANKAREA(20, 2, 76);
    Channel out;
    if (choice == 0) {
        engine::SHOWMSG(20, 2, "Get printer ready, press any key ...");
        if (!out.open_printer()) {
            engine::BUZZ();
            errorbox(PRINTER_BOX);
            engine::SHOWMSG(20, 2, " Press any key to exit ");
            engine::BLANKAREA(20, 2, 75);
            return;
        }
    } else {
        u.form.next_field = engine::FINDFIELD(u.form, "BATCHFILE");
        engine::EDITFIELD(u.form);
        engine::BLANKAREA(20, 2, 76);
        FixedText<14> name;
        engine::GETTEXT(u.form, "BATCHFILE", name);
        std::string full;
        bool exists = false;
        engine::FULLNAME(full, u.defs.prefix.view(), name, exists);
        if (exists) {
            engine::BLANKAREA(20, 2, 75);
            const bool yes = engine::ASKYESNO(20, 2, "File exists, OverWrite <Y/N>?");
            engine::BLANKAREA(20, 2, 76);
            // Declining leaves the existing file untouched, since it has not been opened yet.
            if (!yes) {
                engine::BLANKAREA(20, 2, 75);
                return;
            }
        }
        if (!out.open_file(full)) {
            engine::BUZZ();
            errorbox(FILE_BOX);
            engine::SHOWMSG(20, 2, " Press any key to exit ");
            engine::BLANKAREA(20, 2, 75);
            return;
        }
    }

    // Clears the results of an earlier run, as variables without retained values are skipped below
    // and keep this empty entry.
    u.batch.fill(BatchEntry{});
    for (int32_t v = 1; v <= nvar; ++v) {
        // UNIVALS takes its variable from u.var, so this must be set before the call. The form
        // list counts from 0, hence v - 1 below.
        u.var = v;
        engine::SETLIST(u.form, "VARIABLE", v - 1);
        engine::REDRAWFLD(u.form, "VARIABLE");
        bool error = false;
        UNIVALS(u, error);
        if (error) {
            UNIRESET(u);
            engine::BLANKAREA(20, 2, 75);
            return;
        }
        UNISTATS(u, true);
        if (u.s.nret == 0) continue;
        const Stats& st = u.st;
        // Filled by position: the eleven statistics follow the order of the labels in group, and
        // the three counts come after them.
        u.batch[v - 1] = {{st.mean, st.variance, st.sd, st.cv, st.skew, st.kurt, st.min, st.q1,
                           st.median, st.q3, st.max},
                          u.s.nret,
                          u.s.nmiss,
                          u.s.nle0};
    }

    engine::WRITETEXT(" Writing Results ...       ", 20, 2, 2);
    bool ok = true;
    for (const std::string& line : batch_lines(u)) {
        // Form feeds go out unchecked, the other lines stop the report when they fail.
        if (!out.put(line) && line != FORM_FEED) {
            ok = false;
            break;
        }
    }
    if (ok) {
        engine::SHOWMSG(20, 2, " Batch Statistics completed - press a key ");
    } else {
        errorbox(WRITE_BOX);
        engine::SHOWMSG(20, 2, " Press any key to exit ");
    }
    engine::BLANKAREA(20, 2, 75);
}

} // namespace sorvan::unisum
