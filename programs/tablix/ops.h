// The processing of tablix's file operations on the tables of the scratch value store: row
// subsetting, sort, compress, the identifier column, append and merge, column extraction and
// the report pages. Nothing here touches the screen; the operation screens show the messages.
#pragma once

#include "programs/tablix/state.h"

#include <cstdint>
#include <ostream>

namespace sorvan::tablix {

enum Relation : int32_t { REL_LT = 1, REL_LE, REL_GT, REL_GE, REL_EQ, REL_NE };

// Keeps the records of unit 1 (width NVAR) for which operand 1 relates to the constant (constant
// flag) or to operand 2 (variable numbers 1-based); compacts them in place and sets NREC.
void SUBSETROWS(Tablix& t, int32_t op, bool constant_flag, bool variable_flag, float constant,
                int32_t operand1, int32_t operand2);
// count := count + 1; record q of unit 1 becomes record count.
void MOVEREC(Tablix& t, int32_t& count, int32_t q);

// Orders the records of unit 1 by variable k, using unit 2 for the copy read from: known keys
// ascending, then the records whose key is the missing value code in input order.
void sort_records(Tablix& t, int32_t k);
// Removes every record of unit 1 that repeats an earlier record in all its values.
void compress_records(Tablix& t);

enum class IdResult { ok, too_many_variables, already_there };
inline constexpr const char* ID_NAME = "Sequence #";
inline constexpr const char* ID_FORMAT = "F7.0";
// Adds the variable (name, unit, format) holding 1..NREC in column NVAR + 1 of unit 1 (a table
// read with width NVAR + 1).
IdResult add_id_variable(Tablix& t, const VarName& name, const VarName& unit,
                         const VarFormat& format);

// The second file of Append and Merge: its header and records (unit 2, width its NVAR).
struct SecondFile {
    DataHeader hdr;
    int32_t nrec = 0;
};
// The number of variables of file 1 (the current header) and file 2 put together.
int32_t combined_width(const DataHeader& h1, const DataHeader& h2);
// Combines file 1 (the current file, unit 1 read with width combined_width) with file 2:
// Append puts file 2's records after file 1's (up to MAXREC in all), Merge beside them.
void combine_files(Tablix& t, const SecondFile& f2, bool merge);

// Column Extract: the picked variables of the input (unit 2 with its width) into unit 1.
void extract_columns(Tablix& t, const DataHeader& input, const Picks& picks);

// The report file of the picked variables of the current file (unit 1, width NVAR).
bool write_report(std::ostream& out, Tablix& t, const Picks& picks, bool sequence);
// The record-line format of picks first..last (1-based) of the report.
std::string ROWFORMAT(const Tablix& t, const Picks& picks, int32_t first, int32_t last,
                      bool sequence);

} // namespace sorvan::tablix
