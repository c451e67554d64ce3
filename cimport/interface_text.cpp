// The texts of the three files of interface extraction.
#include "cimport/interface_text.h"

#include "cimport/c_declaration.h"
#include "compiler/define_extraction.h"
#include "declarations/declaration.h"
#include "lexer/form.h"

namespace {

/// The Zarn type of a structure: its name with the first letter in upper case.
std::string structure_type(const C_Struct* structure) {
  std::string type(structure->name->value);
  if (type[0] >= 'a' && type[0] <= 'z') type[0] = static_cast<char>(type[0] - 'a' + 'A');
  return type;
}

std::string lower_case(std::string_view text) { return form("%l%", text); }

/// An argument's name without its leading underscores (`__fd` is `fd`).
std::string_view argument_name(const C_Argument* argument) {
  std::string_view name = argument->name->value;
  return name.substr(std::min(name.find_first_not_of('_'), name.size()));
}

/// The plain fields (arrays are not accessed) of a structure.
std::vector<C_Field2*> plain_fields(const C_Struct* structure) {
  std::vector<C_Field2*> fields;
  for (C_Field* field : structure->fields) {
    if (field->kind == C_Field_Kind::field2) fields.push_back(field->field2);
  }
  return fields;
}

/// Whether a macro gets a C global: only names that begin with an upper-case letter.
bool has_global(const Define_Line* macro) {
  char first = macro->name->value[0];
  return first >= 'A' && first <= 'Z';
}

void routine_emit(std::string& text, const C_Extern* declaration, const Interface& interface) {
  C_Function function = c_function(declaration);
  form_append(text, "routine %s%@%s%\n", function.name->value, interface.name);
  for (const C_Argument* argument : function.arguments->sub_types) {
    form_append(text, "    takes %s% %s%\n", argument_name(argument), argument->type->type);
  }
  if (function.return_type->type.empty()) {
    text += "    returns_nothing\n";
  } else {
    form_append(text, "    returns %s%\n", function.return_type->type);
  }
  form_append(text, "    external %s%\n\n", function.name->value);
}

void accessors_emit(std::string& text, const C_Struct* structure) {
  std::string type = structure_type(structure);
  std::string variable = lower_case(type);
  for (const C_Field2* field : plain_fields(structure)) {
    std::string_view name = field->name->value;
    form_append(text, "routine %s%_get@%s%\n", name, type);
    form_append(text, "    takes %s% %s%\n", variable, type);
    form_append(text, "    returns %s%\n", field->type->type);
    form_append(text, "    external %s%__%s%_get\n\n", type, name);
    form_append(text, "routine %s%_set@%s%\n", name, type);
    form_append(text, "    takes %s% %s%\n", variable, type);
    form_append(text, "    takes %s% %s%\n", name, field->type->type);
    text += "    returns_nothing\n";
    form_append(text, "    external %s%__%s%_set\n\n", type, name);
  }
}

/// The null object and the allocation routine of a structure.
void allocation_emit(std::string& text, const std::string& type, const std::string& variable) {
  form_append(text, "%s% %s%__null;\n\n", type, type);
  form_append(text, "%s% %s%__new(void)\n", type, type);
  text += "{\n";
  form_append(text, "    %s% %s%;\n", type, variable);
  // The C library's own declaration, should the library's header include
  // <stdlib.h>, takes a size_t.
  text += "    extern void *malloc(__SIZE_TYPE__);\n\n";
  form_append(text, "    %s% = (%s%)malloc(sizeof(*%s%));\n", variable, type, variable);
  form_append(text, "    return %s%;\n", variable);
  text += "}\n\n";
}

/// The macro globals and the Initialize routine that readies the null
/// object and sets them.
void initialize_emit(std::string& text, const Interface& interface, const std::string& type) {
  for (const Define_Line* macro : interface.macros) {
    if (has_global(macro)) {
      form_append(text, "Unsigned Unsigned__%s%_%l%;\n", interface.lower_name, macro->name->value);
    }
  }
  form_append(text, "void %s%__Initialize(void)\n", type);
  text += "{\n";
  form_append(text, "    %s%__null = %s%__new();\n", type, type);
  for (const Define_Line* macro : interface.macros) {
    if (has_global(macro)) {
      form_append(text, "    Unsigned__%s%_%l% = %s%;\n", interface.lower_name, macro->name->value,
                  macro->name->value);
    }
  }
  text += "}\n\n";
}

void field_routines_emit(std::string& text, const C_Struct* structure, const std::string& type,
                         const std::string& variable) {
  for (const C_Field2* field : plain_fields(structure)) {
    std::string_view name = field->name->value;
    const std::string& field_type = field->type->type;
    form_append(text, "%s% %s%__%s%_get(%s% %s%)\n", field_type, type, name, type, variable);
    text += "{\n";
    form_append(text, "    return %s%->%s%;\n", variable, name);
    text += "}\n\n";
    form_append(text, "extern void %s%__%s%_set(%s% %s%, %s% %s%)\n", type, name, type, variable, field_type,
                name);
    text += "{\n";
    form_append(text, "    %s%->%s% = %s%;\n", variable, name, name);
    text += "}\n\n";
  }
}

}  // namespace

Interface Interface::create(std::string_view name, C_Root* root, const std::vector<Define_Line*>& macros) {
  Interface interface{std::string(name), lower_case(name), {}, {}, {}};
  const std::vector<C_Declaration*> none;
  for (C_Declaration* declaration : root == nullptr ? none : root->c_declarations) {
    if (declaration->kind == C_Declaration_Kind::struct_ && structure_type(declaration->struct_)[0] != '_') {
      interface.structures.push_back(declaration->struct_);
    } else if (declaration->kind == C_Declaration_Kind::extern_) {
      interface.functions.push_back(declaration->extern_);
    }
  }
  for (Define_Line* macro : macros) {
    if (!macro->name->value.starts_with('_')) interface.macros.push_back(macro);
  }
  return interface;
}

std::string interface_zrc_text(const Interface& interface) {
  std::string text = "library Zarn_C\n\n";
  form_append(text, "include \"%s%_C.h\"\n\n", interface.name);
  for (const C_Struct* structure : interface.structures) {
    form_append(text, "define %s%\n", structure_type(structure));
    text += "    external\n\n";
  }
  for (const C_Extern* function : interface.functions) routine_emit(text, function, interface);
  for (const C_Struct* structure : interface.structures) accessors_emit(text, structure);
  for (const Define_Line* macro : interface.macros) {
    form_append(text, "external %s%_%l%@Unsigned Unsigned\t# =%s%\n", interface.lower_name, macro->name->value,
                macro->number->value);
  }
  return text;
}

std::string interface_h_text(const Interface& interface) {
  // The module includes the header twice, guarded in its own header and
  // plainly in its C file: the header guards itself as the module expects.
  std::string guard = include_guard(interface.name + "_C.h");
  std::string text = form("#ifndef %s%_INCLUDED\n#define %s%_INCLUDED 1\n", guard, guard);
  form_append(text, "#include \"%s%.x.h\"/*ZRCC1*/\n", interface.name);
  text += "#include \"ZarnC_C.h\"/*ZRCC2*/\n";
  for (const C_Struct* structure : interface.structures) {
    // The structure's own tag: a lower-cased Zarn name would miss a tag
    // with capitals in it.
    form_append(text, "typedef struct %s% *%s%;\n", structure->name->value, structure_type(structure));
  }
  text += "\n";
  form_append(text, "#endif /* %s%_INCLUDED */\n", guard);
  return text;
}

std::string interface_c_text(const Interface& interface) {
  std::string text = form("#include \"%s%_C.h\"/*ZRCC3*/\n\n", interface.name);
  for (const C_Struct* structure : interface.structures) {
    std::string type = structure_type(structure);
    std::string variable = lower_case(type);
    allocation_emit(text, type, variable);
    initialize_emit(text, interface, type);
    field_routines_emit(text, structure, type, variable);
  }
  return text;
}
