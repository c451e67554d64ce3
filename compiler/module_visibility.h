#pragma once
// What the C of a module sees: the declarations of its own header and of
// the headers that header includes, directly or through the headers they
// include. A module that uses a type of another module which it does not
// reach that way would be C that names an undeclared type.
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Compiler;
struct Define_Declaration;
struct File;
struct Source;
struct Token;
struct Type;
struct Typed_Name;
struct Typed_Name_Object;

class Module_Visibility {
 public:
  /// The module whose tree or companion `file` holds, or nullptr. Asked
  /// once the modules have their companions.
  const Source* source_of(const File* file, const Compiler& compiler);
  /// Whether the C of `user` sees what the header of `owner` declares.
  /// Linear in the modules and what they name for each `owner` asked about
  /// that `user` does not name itself.
  bool sees(const Source* user, const Source* owner, Compiler& compiler);
  /// Whether the C of `user` includes a C header that a module names in an
  /// `include` declaration: one of its own, or one of a module whose header
  /// its C sees. Linear in the modules and what they name, once.
  bool sees_c_include(const Source* user, Compiler& compiler);
  /// True the first time it is asked for `user` and `owner`: one missing
  /// declaration is reported once.
  bool first_report(const Source* user, const Source* owner);
  /// Records that `file` declares `entry` too, as its first declaration does.
  void also_declared(const Typed_Name_Object* entry, const File* file) { other_declarations[entry].push_back(file); }
  /// The files that declare `entry` besides its first declaration.
  /// Asking enters nothing: most entries are declared once, and the table
  /// is asked about each of them.
  std::span<const File* const> others_declaring(const Typed_Name_Object* entry) const {
    auto found = other_declarations.find(entry);
    if (found == other_declarations.end()) return {};
    return found->second;
  }

 private:
  std::unordered_map<const File*, const Source*> file_sources;
  std::size_t sources_mapped = 0;  ///< how many modules `file_sources` holds
  /// The modules whose headers include each module's, directly.
  std::unordered_map<const Source*, std::vector<const Source*>> includers;
  bool includers_found = false;
  /// For each module asked about, every module whose C sees its header.
  std::unordered_map<const Source*, std::unordered_set<const Source*>> seers;
  /// Every module whose C sees a module's `include`, once asked.
  std::unordered_set<const Source*> include_seers;
  bool include_seers_found = false;
  /// Fills `includers` from the modules' declarations, once.
  void includers_find(Compiler& compiler);
  std::unordered_set<std::string> reported;
  std::unordered_map<const Typed_Name_Object*, std::vector<const File*>> other_declarations;
};

/// Logs at `location`, once for the two modules, that `type` (whose
/// definition is `define`) is defined in a module whose header the C of the
/// module of `location` does not include. An alias is spelled in C as the
/// type it stands for, which is the one looked at.
void type_visibility_check(Type* type, Define_Declaration* define, Token* location, Compiler& compiler);

/// The same for `type` found by its C name, for the C declaration of a
/// value of that type at `location` (a local, a string literal).
void type_visibility_check(Type* type, Token* location, Compiler& compiler);

/// The same for the entry `object` of `typed_name`, declared at
/// `declared_at` and used at `location`: a routine, global, external or
/// constant, declared by the header of its module, or of any other module
/// that declares it the same way.
void typed_name_visibility_check(Typed_Name* typed_name, const Typed_Name_Object* object, Token* declared_at,
                                 Token* location, Compiler& compiler);
