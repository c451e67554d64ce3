// Declarations about the module itself: the modules and C headers it uses,
// the files it needs compiled and loaded, its collection, and the C #define
// values it takes.
#include <algorithm>
#include <cctype>

#include "base/fail.h"
#include "compiler/c_text.h"
#include "compiler/compiler.h"
#include "declarations/declaration.h"
#include "syntax/root.h"
#include "syntax/whole_type.h"

// Handles declarations that concern a module as a whole, each through a visit routine called once
// per compiler phase that acts only in the phases it knows. Early phases collect declarations into
// lists on the compiler or the current source, the emit phases append #include lines to the
// buffer, and the link scan gathers files to load. Libraries, interfaces and global libraries
// share one routine, so their include text is the same. The include guard text made here turns a
// header name into a macro name.
std::string include_guard(std::string_view name) {
  std::string guard;
  for (char character : name) {
    // The character functions take an unsigned char value; a negative char passed straight in
    // would be undefined behaviour.
    auto byte = static_cast<unsigned char>(character);
    // Letters are raised to capitals, digits and underscores stay, and everything else becomes an
    // underscore: sys/types.h gives SYS_TYPES_H.
    guard += std::isalnum(byte) != 0 || character == '_' ? static_cast<char>(std::toupper(byte)) : '_';
  }
  return guard;
}

namespace {

/// A #define value is a C integer constant: it initialises a global of a
/// whole-number or floating type only.
void defines_prefix_type_check(Defines_Prefix_Declaration* declaration, Compiler& compiler) {
  // Built only so that the message can print the type; the test below works on the stored scalar.
  Type* type = Type::simple_create(declaration->type_name->value());
  // A numeric definition is stored as its scalar.
  Type* stored = compiler.scalar_lookup(declaration->type_name->value());
  // A name that is no known scalar gives nullptr, which must be ruled out before the two type
  // tests and ends in the same message as a scalar of the wrong kind.
  if (stored != nullptr &&
      (Whole_Type::of(stored, compiler.type_context) != nullptr || Type::is_float_scalar(stored))) {
    return;
  }
  compiler.log(declaration->defines_prefix, form("%t% is not a number type like 'Unsigned'", type));
}

}  // namespace

void Defines_Prefix_Declaration_visit(Defines_Prefix_Declaration* declaration, std::string&, Compiler& compiler) {
  if (compiler.phase == Phase::prefix_scan) compiler.defines_prefixes.push_back(declaration);
  if (compiler.phase == Phase::c_emit) defines_prefix_type_check(declaration, compiler);
}

void Include_String_Declaration_visit(Include_String_Declaration* declaration, std::string& buffer,
                                      Compiler& compiler) {
  switch (compiler.phase) {
    case Phase::prefix_scan:
      compiler.includes.push_back(declaration);
      header_name_check(declaration->string, compiler);
      return;
    case Phase::h_includes_emit: {
      std::string name = Token::string_convert(declaration->string, compiler);
      std::string guard = include_guard(name);
      // For sys/types.h the test is on SYS_TYPES_H_INCLUDED. The text written here does not define
      // that macro, so the include is skipped only when something else has defined it.
      form_append(buffer, "#ifndef %s%_INCLUDED\n#include \"%s%\"/*D4*/\n#endif /* %s%_INCLUDED */\n", guard, name,
                  guard);
      return;
    }
    case Phase::c_emit:
      form_append(buffer, "#include \"%s%\"/*D3*/\n", Token::string_convert(declaration->string, compiler));
      return;
    default: return;
  }
}

void Library_Declaration_visit(Library_Declaration* declaration, std::string& buffer, Compiler& compiler) {
  Declaration_library_visit(declaration, nullptr, nullptr, declaration->name->value(), buffer, compiler);
}

void Interface_Declaration_visit(Interface_Declaration* declaration, std::string& buffer, Compiler& compiler) {
  Declaration_library_visit(nullptr, declaration, nullptr, declaration->name->value(), buffer, compiler);
}

void Global_Library_Declaration_visit(Global_Library_Declaration* declaration, std::string& buffer,
                                      Compiler& compiler) {
  Declaration_library_visit(nullptr, nullptr, declaration, declaration->name->value(), buffer, compiler);
}

// Exactly one of the three declaration pointers is set by the callers. Only the source_find phase
// reads them; the emit phases need just the name.
void Declaration_library_visit(Library_Declaration* library, Interface_Declaration* interface,
                               Global_Library_Declaration* global_library, std::string_view library_name,
                               std::string& buffer, Compiler& compiler) {
  switch (compiler.phase) {
    case Phase::h_includes_emit:
      form_append(buffer, "#ifndef %u%_INCLUDED\n#include \"%s%%s%.h\"/*D2*/\n#endif /* %u%_INCLUDED */\n",
                  library_name, library_name, compiler.middlefix, library_name);
      return;
    case Phase::c_emit: form_append(buffer, "#include \"%s%%s%.h\"/*D1*/\n", library_name, compiler.middlefix); return;
    case Phase::source_find: {
      Source* source = compiler.source;
      ZRCC_ASSERT(source != nullptr);
      Token* name = nullptr;
      if (library != nullptr) {
        source->libraries.push_back(library);
        name = library->name;
      } else if (interface != nullptr) {
        source->interfaces.push_back(interface);
        name = interface->name;
      } else {
        // A global library is registered and included like a library.
        ZRCC_ASSERT(global_library != nullptr);
        source->global_libraries.push_back(global_library);
        name = global_library->name;
      }
      // Reached for all three kinds, once the declaration is in its own list; the name token goes
      // along with the name.
      compiler.source_register(library_name, name);
      return;
    }
    default: return;
  }
}

void Load_Declaration_visit(Load_Declaration* declaration, std::string&, Compiler& compiler) {
  if (compiler.phase != Phase::link_scan) return;
  compiler.loads.push_back(Token::string_convert(declaration->string, compiler));
}

void Require_Declaration_visit(Require_Declaration* declaration, std::string&, Compiler& compiler) {
  if (compiler.phase != Phase::h_includes_emit) return;
  std::vector<std::string>& bases = compiler.require_bases;
  std::string_view name = declaration->name->value();
  // Keeps each name once, in order of first appearance. The list holds its own strings, so entries
  // do not depend on the token's text.
  if (std::find(bases.begin(), bases.end(), name) == bases.end()) bases.emplace_back(name);
}

void Collection_Declaration_visit(Collection_Declaration* declaration, std::string&, Compiler& compiler) {
  if (compiler.phase != Phase::source_find) return;
  Source* source = compiler.source;
  ZRCC_ASSERT(source != nullptr);
  // The first collection declaration of a source wins. Its declaration is kept so that a later one
  // can be reported against both places, without being registered.
  if (source->collection == nullptr) {
    source->collection = compiler.collection_register(declaration, source);
    source->collection_declaration = declaration;
    return;
  }
  compiler.messages->log2(declaration->name, source->collection_declaration->name,
                          form("Collection %v% defined more than once", declaration->name->value()));
}
