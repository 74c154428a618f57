// tablix's routines: the frame (start-up, menus, prefixes, defaults file, drawing helpers), the
// file selection steps, the data file reader and writer, the operation screens and the DOS
// utilities.
#pragma once

#include "programs/tablix/state.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace sorvan::tablix {

// The frame.
void TABLIXMAIN(Tablix& t);
void FILEOPS(Tablix& t);
void DOSUTILS(Tablix& t);
void PREFIXMENU(Tablix& t);
void SHOWPREFIX(Tablix& t);
// fullpath := the trimmed prefix followed by the 14 characters of the name; answered too.
const std::string& PREFIXPATH(Tablix& t, const FileName& name);
const std::string& SCRTCHPATH(Tablix& t, const FileName& name);
void CLRDPREFIX(Tablix& t);
void CLRSPREFIX(Tablix& t);
void LOADDEFS(Tablix& t);
void TABLIXWDEF(const Tablix& t);
void DRAWVDIV();
void ERASEVDIV();
void DRAWHRULE(int32_t row);
void ERASEROW(int32_t row);
void CLEARLOWER();
void CLEARROWS(int32_t r1, int32_t r2);
// The path as the file system takes it: trailing blanks off, a case-insensitive match when the
// exact name is not there.
std::string disk_path(const std::string& path);
bool path_exists(const std::string& path);

// The scratch value store and file selection.
void OPENSCRTCH(Tablix& t);
// Opens both units; false when either cannot be opened.
bool open_scratch(Tablix& t);
void DELSCRTCH(Tablix& t);
void ASKFILE(Tablix& t, const engine::FieldName& field, FileName& name, bool& error, int32_t kind);
void INPUTHDR(Tablix& t, bool& error, int32_t& nvar);
void LOADVTOGS(Tablix& t, int32_t nvar);
void SHOWVARS(const Tablix& t, int32_t nvar);
void SHOWPICKS(const Tablix& t, const Picks& picks);
void DUPNAMES(const Tablix& t, bool& error, int32_t nvar, int32_t file);
// " Processing data " on the message row.
void PROCESSING();
// Menu choice by label, trailing blanks off.
std::string CHOOSE(Tablix& t, const char* menu);

// The data file reader and writer. replace_file writes a whole file through body and puts it in
// place of the file at full only when every write succeeded.
bool replace_file(const std::string& full, const std::function<bool(std::ostream&)>& body);
inline constexpr const char* NO_SCRATCH =
    "ERROR-not enough space to write scratch file...(Press any key)";
void WRITEDATA(Tablix& t);
void TABLIXHDR(Tablix& t, const FileName& name, int32_t& nvar, bool& error);
void TABLIXVALS(Tablix& t, int32_t unit, const FileName& name, int32_t nvar, int32_t width,
                bool& error, int32_t nhdr);

// The file operations.
void ROWEXMENU(Tablix& t);
void GETCONST(Tablix& t, const engine::FieldName& field, bool& error);
void SORTMENU(Tablix& t);
void COMPRSMENU(Tablix& t);
void IDVARMENU(Tablix& t);
void APPENDMENU(Tablix& t);
void MERGEMENU(Tablix& t);
void COLEXMENU(Tablix& t);
void REPORTMENU(Tablix& t);
void KEEPPICK(Tablix& t, const engine::FieldName& toggle, int32_t p, int32_t n);
void WRITEREPT(Tablix& t, const Picks& picks, bool sequence);

// The DOS utilities.
void DELETEMENU(Tablix& t);
void RENAMEMENU(Tablix& t);
void COPYMENU(Tablix& t);
void PRINTMENU(Tablix& t);
void LISTMENU(Tablix& t);
void DIRMENU(Tablix& t);
void DOSSHELL(Tablix& t);
void DELFILE(Tablix& t, const FileName& name, int32_t& result);
void RENFILE(Tablix& t, const FileName& oldname, const FileName& newname, int32_t& result);
void COPYFILE(Tablix& t, const FileName& source, const FileName& target, int32_t& result);
void PRINTFILE(Tablix& t, const FileName& name, int32_t& result);
void LISTFILE(Tablix& t, const FileName& name, int32_t& result);
void LISTDIR(const fortio::FixedText<66>& directory, int32_t& result);

} // namespace sorvan::tablix
