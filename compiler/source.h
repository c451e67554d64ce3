#pragma once
// Modules and collections: every module of a program, in the order it was
// discovered, and the named, versioned groups of modules that are built as
// one shared library.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Collection;
struct Collection_Declaration;
struct Compiler;
struct Define_Declaration;
struct File;
struct Global_Library_Declaration;
struct Interface_Declaration;
struct Library_Declaration;

/// One module `<base_name>.zrc`.
struct Source {
  std::string base_name;
  Collection* collection = nullptr;                          ///< the collection it declared itself part of
  Collection_Declaration* collection_declaration = nullptr;  ///< the declaration that set `collection`
  std::vector<Define_Declaration*> defines;                  ///< its type definitions
  File* zrc = nullptr;  ///< its source file and tree; nullptr when no directory holds it
  File* zrg = nullptr;  ///< its generated companion file; nullptr when it has none
  std::vector<Global_Library_Declaration*> global_libraries;
  std::vector<Interface_Declaration*> interfaces;
  std::vector<Library_Declaration*> libraries;
  /// The modules whose headers its header includes (`headers_named`), found
  /// when first asked for.
  mutable std::vector<Source*> headers;
  mutable bool headers_found = false;
  /// The number of the last walk of the includes (`include_prefix`) that
  /// entered its header: each walk enters a header once.
  std::uint32_t include_walk = 0;

  static Source* create(std::string_view base_name);
  /// Whether the module belongs to this run's build: with no collection, when
  /// the first module has none either (an executable); in a collection, when
  /// the first module's base name is the collection's name (its library).
  bool should_compile(const Compiler& compiler) const;

  // The module's part of each pass; each returns its error count.

  /// Takes the numeric #define values the module asks for from its C headers.
  static std::uint32_t prefix_scan(Source* source, Compiler& compiler);
  /// Builds, writes and parses the module's generated companion (.zrg), if it has one.
  static std::uint32_t zrg_generate(Source* source, Compiler& compiler);
  /// Enters the module's routines, globals, externals and constants by typed name.
  static std::uint32_t typed_name_object_find(Source* source, Compiler& compiler);
  /// Writes the module's header (modules of the build only).
  static std::uint32_t h_emit(Source* source, Compiler& compiler);
  /// Writes the module's C file (modules of the build only).
  static std::uint32_t c_emit(Source* source, Compiler& compiler);
  /// The command that compiles the module's C file (the driver runs it for
  /// the modules of the build, `should_compile`).
  static std::string c_compile_command(Source* source, Compiler& compiler);
  /// Gathers the types to initialise and the `load` strings of a module linked as an object.
  static std::uint32_t link_scan(Source* source, Compiler& compiler);
};

/// The version value of a collection whose version has not been read.
constexpr unsigned version_unset = 0xFFFFFFFFu;

/// A collection: the modules built together as `lib<name>.so.<major>.<minor>`.
struct Collection {
  std::string name;
  std::vector<Source*> sources;  ///< every module that declared it, in registration order
  unsigned version_major = version_unset;
  unsigned version_minor = version_unset;

  static Collection* create(std::string_view name, Source* source);
  /// Reads a version written "major.minor" into the two numbers. Returns false
  /// when a character other than a digit or "." ends the scan early, or a
  /// number that would not stay below 4294967295; the digits read after the
  /// last "." up to there still become the minor version.
  bool version_read(std::string_view text);
};
