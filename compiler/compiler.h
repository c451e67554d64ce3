#pragma once
// The compiler record: the one owner of every table of a run. There is one
// per run, reachable from anywhere through `one_and_only` (the fail routine
// and the message echo need it without an argument).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/name_table.h"
#include "base/private_directory.h"
#include "compiler/declarations.h"
#include "compiler/module_visibility.h"
#include "compiler/phase.h"
#include "compiler/settings.h"
#include "compiler/source.h"
#include "lexer/file.h"
#include "lexer/message_sink.h"
#include "lexer/messages.h"
#include "lexer/token.h"
#include "lexer/tokenizer.h"
#include "syntax/type.h"

struct Constant_Declaration;
struct Constant_Value;
struct Define_Data;
struct Defines_Prefix_Declaration;
struct Enumeration_Prefix_Clause;
struct Include_String_Declaration;
struct Parser;
struct Routine_Context;

/// Hashes std::string keys and std::string_view probes alike, so lookups
/// by slice build no string.
struct Text_Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A table from text to `Value`.
template <typename Value>
using Text_Table = std::unordered_map<std::string, Value, Text_Hash, std::equal_to<>>;

/// The value under `key`, or nullptr.
template <typename Value>
Value table_lookup(const Text_Table<Value>& table, std::string_view key) {
  auto found = table.find(key);
  return found == table.end() ? nullptr : found->second;
}

/// Typed names as keys: by name and base type (`x@Array[String]` is `x@Array[Integer]`).
/// The table mixes the interned numbers of both names: `Typed_Name::hash`, a
/// sum of byte values, puts names such as `run@Item1_2` and `run@Item2_1` on
/// one chain, and the table's order is never read, so only consistency with
/// `Typed_Name::equal` matters.
struct Typed_Name_Hash {
  std::size_t operator()(Typed_Name* typed_name) const {
    if (typed_name == nullptr) return 0;
    std::uint64_t both = std::uint64_t{typed_name->name->name.id()} << 32 | Type::base_key(typed_name->type).id();
    return static_cast<std::size_t>((both * 0x9e3779b97f4a7c15u) >> 16);
  }
};
struct Typed_Name_Equal {
  bool operator()(Typed_Name* typed_name1, Typed_Name* typed_name2) const {
    return Typed_Name::equal(typed_name1, typed_name2);
  }
};

/// Typed names by the C name `Type__name` that they take, probed by that
/// text: the table keeps the typed name alone, not a copy of the text.
struct Typed_Name_C_Name_Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view c_name) const { return std::hash<std::string_view>{}(c_name); }
  std::size_t operator()(Typed_Name* typed_name) const;
};
struct Typed_Name_C_Name_Equal {
  using is_transparent = void;
  bool operator()(std::string_view c_name, Typed_Name* typed_name) const;
  bool operator()(Typed_Name* typed_name, std::string_view c_name) const { return (*this)(c_name, typed_name); }
  bool operator()(Typed_Name* typed_name1, Typed_Name* typed_name2) const;
};

struct Compiler;

/// The compiler's tables and trace switch, as the operations on types see them.
struct Compiler_Type_Context final : Type_Context {
  Compiler* compiler = nullptr;

  Type* scalar_lookup(std::string_view name) const override;
  Type* simple_type_lookup(Name name) const override;
  void log(Token* location, std::string_view text) override;
  bool tracing() const override;
};

/// All translation state of one run. It is the lexer's message sink and
/// file source.
struct Compiler final : Message_Sink, File_Source {
  std::string buffer;                    ///< the text of the module file being built; one buffer serves every file
  std::vector<Collection*> collections;  ///< every collection, in registration order
  Name_Table<Collection*> collection_table;
  Name_Table<Define_Declaration*> define_table;               ///< type definitions by base name
  std::vector<Define_Declaration*> defines;                   ///< every type definition, in the order found
  std::vector<Defines_Prefix_Declaration*> defines_prefixes;  ///< the current module's
  /// The extracted #define values of the module scanned last (its file's list).
  std::vector<Define_Data*>* define_datas = nullptr;
  std::vector<std::string_view> error_kinds;                     ///< location stack: what is being processed
  std::vector<Token*> error_tokens;                              ///< location stack: where
  std::vector<Enumeration_Prefix_Clause*> enumeration_prefixes;  ///< the current module's
  Name_Table<File*> file_table;                                  ///< files read, by name
  std::vector<Source*> global_libraries;                         ///< nothing adds to it; the headers walk it
  std::uint32_t include_walks = 0;                    ///< the walks of the includes made so far (`include_prefix`)
  std::vector<Include_String_Declaration*> includes;  ///< the current module's
  std::vector<std::string> loads;                     ///< strings of `load` declarations, from the link scan
  Messages* messages = nullptr;                       ///< all diagnostics
  std::unordered_set<Typed_Name*, Typed_Name_C_Name_Hash, Typed_Name_C_Name_Equal> typed_name_c_names;
  /// The C names that generated code writes as their declarations give them
  /// (the functions of external routines, the objects of named externals),
  /// each with the files that declare it: a variable of such a name would
  /// hide it in C, in the modules whose C sees one of those files.
  Text_Table<std::vector<const File*>> external_c_names;
  std::unordered_set<Token*> numbers_reported;  ///< ill-formed numbers, each reported once
  /// Whether each constant looked into leads back to itself, through the
  /// constants its value names.
  std::unordered_map<const Constant_Declaration*, bool> constants_circular;
  /// The value of each whole-number constant looked into (codegen/constant_value.h),
  /// nullptr when it has no value known.
  std::unordered_map<const Constant_Declaration*, const Constant_Value*> constant_values;
  std::unordered_set<Token*> constant_faults_reported;  ///< operators and conversions of constants, each reported once
  std::string middlefix;                                ///< between base name and extension of every generated file
  const Settings* settings = nullptr;                   ///< what the command line asks of the compilation
  Parser* parser = nullptr;                             ///< one parser, reused for every file
  Phase phase = Phase::c_emit;                          ///< the phase of the visit under way
  Name_Table<Type*> scalar_table;                       ///< scalar types by name
  std::vector<Type*> scanned_types;                     ///< types to initialise, from the link scan
  std::vector<std::string> require_bases;               ///< C files named by `require`, in the order found
  std::vector<std::string> searches;                    ///< lookup directories, in order
  std::string search_options;                           ///< the -I options of every C compiler command
  std::string other_typedefs;                           ///< typedefs for the header's "Other typedefs" section
  Name_Table<Type*> simple_table;                       ///< what each simple type stands for
  std::string simple_typedefs;                          ///< nothing adds to it; a header empties it
  Source* source = nullptr;                             ///< the module whose tree is being registered
  /// The routine whose C function is being written (codegen/routine_context.h);
  /// nullptr between routines.
  Routine_Context* routine_context = nullptr;
  /// A module whose declarations are being visited for registration, and the
  /// next of them to visit.
  struct Registration {
    Source* source;
    std::size_t next;
  };
  std::vector<Registration> registrations;  ///< the modules being registered, innermost last
  std::vector<Source*> sources;             ///< every module, in registration order
  Name_Table<Source*> source_table;         ///< modules by base name
  std::string temporary;                    ///< scratch text shared by many routines
  Tokenizer* tokenizer = nullptr;
  std::uint32_t trace_line = 0;  ///< source line at which tracing switches on (0: never)
  bool tracing = false;          ///< the trace switch: messages are echoed at once
  Type* type_byte = nullptr;     ///< the built-in types
  Type* type_character = nullptr;
  Type* type_double = nullptr;
  Type* type_zarn_c = nullptr;  ///< the type of the program's main routine `main@Zarn_C`
  Type* type_float = nullptr;
  Type* type_integer = nullptr;
  Type* type_long_integer = nullptr;
  Type* type_long_unsigned = nullptr;
  Type* type_logical = nullptr;
  Type* type_quad = nullptr;
  Type* type_pointer_pointer = nullptr;
  Type* type_short = nullptr;
  Type* type_string = nullptr;
  Type* type_unsigned = nullptr;
  /// Routines, globals, externals and constants by typed name.
  std::unordered_map<Typed_Name*, Typed_Name_Object*, Typed_Name_Hash, Typed_Name_Equal> typed_name_object_table;
  bool undefs_generated = false;  ///< the current C file has its #undef block
  /// The current C file's adapters of routines on floating values to
  /// routines on words, by routine and word type; the definitions not yet
  /// written wait for the routine that passes them, which they precede.
  std::unordered_map<std::string, std::string> word_adapter_names;
  std::string word_adapters_pending;
  Declaration_Routines declarations;    ///< what the passes ask of each declaration
  Private_Directory private_directory;  ///< the run's own directory for files outside "."
  Module_Visibility visibility;         ///< which modules' headers each module's C sees
  Compiler_Type_Context type_context;   ///< what the operations on types consult
  /// When set, called with the name of every module before it is looked up:
  /// it may write the module file (an interface extracted from C headers).
  /// It returns "" or, when it tried and failed, the message to log where
  /// the module was named; the module is then not looked up.
  std::function<std::string(Compiler&, std::string_view base_name)> module_make;
  /// When set, the module files (.zrg, .h, .c) are kept here by name instead
  /// of being written, so that the passes can run without touching the disk.
  Text_Table<std::string>* files_kept = nullptr;

  /// The compiler of a run with `settings`, logging into `messages`: every
  /// table empty, the built-in types made and the scalars among them
  /// registered. It becomes the one that `one_and_only` returns.
  static Compiler* create(const Settings* settings, Messages* messages);
  /// The same for a run without a command line (default settings).
  static Compiler* create(Messages* messages);
  /// The compiler of this run; nullptr before `create`.
  static Compiler* one_and_only();

  /// Runs `routine` over every module, including modules added while the
  /// pass runs, then prints the pass's messages. True when any routine
  /// reported an error or any message was logged: the run stops.
  bool phase_run(std::string_view label, Pass_Routine routine);

  /// Logs `text` at `location`; while tracing, also writes it to standard error.
  void log(Token* location, std::string_view text) override;
  bool is_tracing() const override { return tracing; }

  const std::vector<std::string>& search_directories() const override { return searches; }
  File* file_find(std::string_view name) const override { return table_lookup(file_table, name); }
  void file_add(File* file) override { file_table.emplace(file->name, file); }
  void tokenize(File* file) override { tokenizer->tokenize(file); }
  /// Prints the messages sorted to standard error and empties the list;
  /// whether there was any.
  bool messages_dump();
  /// Sets `tracing` to whether `location` stands on `trace_line`.
  void trace(Token* location);

  /// The location stack, read only by the internal-failure report.
  void location_push(std::string_view kind, Token* location);
  void location_pop();

  /// Appends the block of #undef lines to `buffer`, once per C file.
  void undefs_append(std::string& buffer);
  /// Writes the module file `file_name` (or keeps it, see `files_kept`);
  /// false, after saying so, when it cannot be written.
  bool module_file_write(const std::string& file_name, const std::string& text);

  /// Registers the module `base_name` unless it is known: finds, reads and
  /// parses it and registers, depth first, every module it names. `token`
  /// is where it was named (nullptr on the command line).
  std::uint32_t source_register(std::string_view base_name, Token* token);
  /// Visits, for registration, the declarations of the modules on
  /// `registrations`, the last first, until none is left.
  void registrations_visit();
  /// Finds or makes the collection `collection_declaration` names, adds
  /// `source` to it and reads the version.
  Collection* collection_register(Collection_Declaration* collection_declaration, Source* source);

  /// Enters a routine, global, external or constant; a different second
  /// declaration of the same typed name is reported at `error_location` and
  /// at the first. `from` names the calling visit. Always false.
  /// Reports a typed name whose C name (Type__name) another one has.
  void typed_name_c_name_check(Typed_Name* typed_name, Token* error_location);
  bool typed_name_insert(Typed_Name* typed_name, Typed_Name_Object* typed_name_object, Token* error_location,
                         std::string_view from);
  /// Records that the declaration at `declared_at` gives generated code the
  /// C name `c_name` to write as it is (`external_c_names`).
  void external_c_name_add(std::string_view c_name, const Token* declared_at);
  /// The entry, or nullptr; a missing one is reported unless `error_location` is nullptr.
  Typed_Name_Object* typed_name_lookup(Typed_Name* typed_name, Token* error_location);
  /// The same lookup from a separate name and type.
  Typed_Name_Object* type_name_lookup(std::string_view name, Type* type, Token* error_location);
  /// The same, but the entry must be a routine.
  Typed_Name_Object* type_name_routine_lookup(std::string_view name, Type* type, Token* error_location);

  /// Enters every type definition into the definition and scalar tables.
  void defines_check();
  void define_register(Define_Declaration* define);
  void scalar_insert(std::string_view name, Type* type, Token* location);
  Type* scalar_lookup(std::string_view name) const;
  void simple_type_insert(std::string_view simple_name, Type* actual_type);
  Type* simple_type_lookup(Name simple_name) const;
};
