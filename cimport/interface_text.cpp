// The texts of the three files of interface extraction.
#include "cimport/interface_text.h"

#include <algorithm>
#include <set>

#include "base/form.h"
#include "compiler/macro_listing.h"
#include "declarations/declaration.h"

namespace {

/// The Zarn type of a structure: its name with the first letter in upper case.
std::string structure_type(const C_Struct* structure) {
  std::string type(structure->name->value());
  if (type[0] >= 'a' && type[0] <= 'z') type[0] = static_cast<char>(type[0] - 'a' + 'A');
  return type;
}

std::string lower_case(std::string_view text) { return form("%l%", text); }

/// `name`, with "_" appended as long as `taken` says another name of the
/// routine has it: parameters and locals of one routine need names of
/// their own.
template <typename Taken>
std::string name_beside(std::string name, Taken taken) {
  while (taken(name)) name += "_";
  return name;
}

/// The parameter of a field's setter: the field's name, unless that is the
/// name of the structure's own parameter.
std::string value_parameter(const Interface_Structure& structure, std::string_view field) {
  return name_beside(std::string(field), [&structure](std::string_view name) { return name == structure.variable; });
}

/// An argument's name without its leading underscores (`__fd` is `fd`).
std::string_view argument_name(const C_Argument* argument) {
  std::string_view name = argument->name->value();
  return name.substr(std::min(name.find_first_not_of('_'), name.size()));
}

/// Whether a macro gets a C global: only names that begin with an upper-case letter.
bool has_global(const Define_Line* macro) {
  char first = macro->name->value()[0];
  return first >= 'A' && first <= 'Z';
}

/// The Zarn types a C type can map to besides the structures: "" is `void`.
constexpr std::string_view scalar_types[] = {"", "Integer", "Unsigned", "Character", "Float", "Double"};

bool is_scalar(const C_Type* type) { return std::ranges::find(scalar_types, type->type) != std::end(scalar_types); }

/// Whether the interface has the Zarn type of `type`: a scalar, or a
/// structure it declares. A structure it skipped has no type in Zarn, nor
/// a pointer typedef in C.
bool type_known(const C_Type* type, const std::vector<Interface_Structure>& structures) {
  return is_scalar(type) || std::ranges::any_of(structures, [type](const Interface_Structure& structure) {
           return structure.type == type->type;
         });
}

/// The type of a field, whether plain or an array.
const C_Type* field_type(const C_Field* field) {
  return field->kind == C_Field_Kind::field1 ? field->field1->type : field->field2->type;
}

/// Whether C can assign a whole structure: not when a member is `const`,
/// nor when a member is a structure it cannot assign. The structures of
/// the members come before it, as C wants, and are judged already.
bool assignable(const C_Struct* declaration, const std::vector<Interface_Structure>& structures) {
  return std::ranges::none_of(declaration->fields, [&structures](const C_Field* field) {
    const C_Type* type = field_type(field);
    if (type->constant) return true;
    if (type->form != C_Form::structure) return false;
    return std::ranges::any_of(structures, [type](const Interface_Structure& structure) {
      return structure.type == type->type && !structure.assignable;
    });
  });
}

bool function_known(const C_Function& function, const std::vector<Interface_Structure>& structures) {
  return type_known(function.return_type, structures) &&
         std::ranges::all_of(function.arguments->sub_types, [&structures](const C_Argument* argument) {
           return type_known(argument->type, structures);
         });
}

/// Whether a function's C types differ from the C types of its Zarn types,
/// so that the module cannot declare it as it stands: the glue routine
/// X__f, the function's typed name in C, stands between.
bool function_glued(const C_Function& function) {
  return function.return_type->form != C_Form::same ||
         std::ranges::any_of(function.arguments->sub_types,
                             [](const C_Argument* argument) { return argument->type->form != C_Form::same; });
}

void routine_emit(std::string& text, const C_Function& function, const Interface& interface) {
  form_append(text, "routine %s%@%s%\n", function.name->value(), interface.name);
  for (const C_Argument* argument : function.arguments->sub_types) {
    form_append(text, "    takes %s% %s%\n", argument_name(argument), argument->type->type);
  }
  if (function.return_type->type.empty()) {
    text += "    returns_nothing\n";
  } else {
    form_append(text, "    returns %s%\n", function.return_type->type);
  }
  if (function_glued(function)) {
    form_append(text, "    external %s%__%s%\n\n", interface.name, function.name->value());
  } else {
    form_append(text, "    external %s%\n\n", function.name->value());
  }
}

/// The get and set routines of the plain fields; a `const` field is only read.
void accessors_emit(std::string& text, const Interface_Structure& structure) {
  const std::string& type = structure.type;
  for (const C_Field2* field : structure.fields) {
    std::string_view name = field->name->value();
    form_append(text, "routine %s%_get@%s%\n", name, type);
    form_append(text, "    takes %s% %s%\n", structure.variable, type);
    form_append(text, "    returns %s%\n", field->type->type);
    form_append(text, "    external %s%__%s%_get\n\n", type, name);
    if (field->type->constant) continue;
    form_append(text, "routine %s%_set@%s%\n", name, type);
    form_append(text, "    takes %s% %s%\n", structure.variable, type);
    form_append(text, "    takes %s% %s%\n", value_parameter(structure, name), field->type->type);
    text += "    returns_nothing\n";
    form_append(text, "    external %s%__%s%_set\n\n", type, name);
  }
}

/// The null object and the allocation routine of a structure.
void allocation_emit(std::string& text, const Interface_Structure& structure) {
  const std::string& type = structure.type;
  const std::string& variable = structure.variable;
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
      form_append(text, "Unsigned Unsigned__%s%_%l%;\n", interface.lower_name, macro->name->value());
    }
  }
  form_append(text, "void %s%__Initialize(void)\n", type);
  text += "{\n";
  form_append(text, "    %s%__null = %s%__new();\n", type, type);
  for (const Define_Line* macro : interface.macros) {
    if (has_global(macro)) {
      form_append(text, "    Unsigned__%s%_%l% = %s%;\n", interface.lower_name, macro->name->value(),
                  macro->name->value());
    }
  }
  text += "}\n\n";
}

/// The macro globals of an interface without structures, whose Initialize
/// routines would set them: C initialises them with the macros' values.
void macro_globals_emit(std::string& text, const Interface& interface) {
  for (const Define_Line* macro : interface.macros) {
    if (has_global(macro)) {
      form_append(text, "Unsigned Unsigned__%s%_%l% = %s%;\n", interface.lower_name, macro->name->value(),
                  macro->name->value());
    }
  }
}

/// A field that is a structure itself is reached through a pointer to it
/// and set by copying, byte for byte when C cannot assign it; a pointer C
/// converts is cast back. A `const` field has no setter.
void field_routines_emit(std::string& text, const Interface_Structure& structure, const Interface& interface) {
  const std::string& type = structure.type;
  const std::string& variable = structure.variable;
  for (const C_Field2* field : structure.fields) {
    std::string_view name = field->name->value();
    const C_Type* field_type = field->type;
    form_append(text, "%s% %s%__%s%_get(%s% %s%)\n", field_type->type, type, name, type, variable);
    text += "{\n";
    if (field_type->form == C_Form::structure) {
      form_append(text, "    return &%s%->%s%;\n", variable, name);
    } else if (field_type->form == C_Form::converted && !is_scalar(field_type)) {
      form_append(text, "    return (%s%)%s%->%s%;\n", field_type->type, variable, name);
    } else {
      form_append(text, "    return %s%->%s%;\n", variable, name);
    }
    text += "}\n\n";
    if (field_type->constant) continue;
    std::string value = value_parameter(structure, name);
    form_append(text, "extern void %s%__%s%_set(%s% %s%, %s% %s%)\n", type, name, type, variable, field_type->type,
                value);
    text += "{\n";
    if (field_type->form == C_Form::structure && !interface.structure_find(field_type->type)->assignable) {
      form_append(text, "    __builtin_memcpy(&%s%->%s%, %s%, sizeof %s%->%s%);\n", variable, name, value, variable,
                  name);
    } else if (field_type->form == C_Form::structure) {
      form_append(text, "    %s%->%s% = *%s%;\n", variable, name, value);
    } else {
      form_append(text, "    %s%->%s% = %s%;\n", variable, name, value);
    }
    text += "}\n\n";
  }
}

bool argument_named(const C_Function& function, std::string_view name) {
  return std::ranges::any_of(function.arguments->sub_types,
                             [name](const C_Argument* argument) { return argument->name->value() == name; });
}

/// The local that holds the copy of a structure a glue routine returns:
/// the type in lower case, unless an argument has that name.
std::string result_variable(const C_Function& function) {
  return name_beside(lower_case(function.return_type->type),
                     [&function](std::string_view name) { return argument_named(function, name); });
}

/// The glue routine of a function whose C types are not its Zarn types: C
/// converts the scalars; a structure passed by value is the one the
/// argument points at, and one returned is copied into a new one.
void function_glue_emit(std::string& text, const C_Function& function, const Interface& interface) {
  const C_Type* result = function.return_type;
  std::string call = form("%s%(", function.name->value());
  std::string parameters;
  for (const C_Argument* argument : function.arguments->sub_types) {
    if (!parameters.empty()) {
      parameters += ", ";
      call += ", ";
    }
    form_append(parameters, "%s% %s%", argument->type->type, argument->name->value());
    form_append(call, "%s%%s%", argument->type->form == C_Form::structure ? "*" : "", argument->name->value());
  }
  call += ")";
  form_append(text, "%s% %s%__%s%(%s%)\n", result->type.empty() ? "void" : result->type, interface.name,
              function.name->value(), parameters);
  text += "{\n";
  if (result->type.empty()) {
    form_append(text, "    %s%;\n", call);
  } else if (result->form == C_Form::structure) {
    std::string variable = result_variable(function);
    form_append(text, "    %s% %s% = %s%__new();\n", result->type, variable, result->type);
    const Interface_Structure* structure = interface.structure_find(result->type);
    if (structure->assignable) {
      form_append(text, "\n    *%s% = %s%;\n", variable, call);
    } else {
      // A structure C cannot assign can still be initialised.
      std::string value = name_beside("value", [&function, &variable](std::string_view name) {
        return name == variable || argument_named(function, name);
      });
      form_append(text, "    struct %s% %s% = %s%;\n\n", structure->declaration->name->value(), value, call);
      form_append(text, "    __builtin_memcpy(%s%, &%s%, sizeof %s%);\n", variable, value, value);
    }
    form_append(text, "    return %s%;\n", variable);
  } else {
    form_append(text, "    return (%s%)%s%;\n", result->type, call);
  }
  text += "}\n\n";
}

}  // namespace

Interface Interface::create(std::string_view name, C_Root* root, const std::vector<Define_Line*>& macros) {
  Interface interface {
    std::string(name), lower_case(name), {}, {}, {}
  };
  const Node_List<C_Declaration> none;
  Node_List<C_Declaration> declarations = root == nullptr ? none : root->c_declarations;
  for (C_Declaration* declaration : declarations) {
    if (declaration->kind != C_Declaration_Kind::struct_) continue;
    std::string type = structure_type(declaration->struct_);
    if (type[0] != '_') interface.structures.push_back({declaration->struct_, type, lower_case(type), {}});
  }
  for (Interface_Structure& structure : interface.structures) {
    structure.assignable = assignable(structure.declaration, interface.structures);
  }
  // A field or function of a type the interface lacks would name that type
  // in Zarn and in C: it is left out.
  for (Interface_Structure& structure : interface.structures) {
    for (C_Field* field : structure.declaration->fields) {
      if (field->kind == C_Field_Kind::field2 && type_known(field->field2->type, interface.structures)) {
        structure.fields.push_back(field->field2);
      }
    }
  }
  for (C_Declaration* declaration : declarations) {
    if (declaration->kind != C_Declaration_Kind::extern_) continue;
    C_Function function = c_function(declaration->extern_);
    if (function_known(function, interface.structures)) interface.functions.push_back(function);
  }
  // Each value becomes an Unsigned global, which a value beyond 32 bits
  // would reach cut short.
  for (Define_Line* macro : macros) {
    if (!macro->name->value().starts_with('_') && c_integer_read(macro->number->value())->value <= UINT32_MAX) {
      interface.macros.push_back(macro);
    }
  }
  return interface;
}

const Interface_Structure* Interface::structure_find(std::string_view type) const {
  auto found = std::ranges::find(structures, type, &Interface_Structure::type);
  return found == structures.end() ? nullptr : &*found;
}

std::string interface_zrc_text(const Interface& interface) {
  std::string text = "library Zarn_C\n\n";
  form_append(text, "include \"%s%_C.h\"\n\n", interface.name);
  for (const Interface_Structure& structure : interface.structures) {
    form_append(text, "define %s%\n", structure.type);
    text += "    external\n\n";
  }
  for (const C_Function& function : interface.functions) routine_emit(text, function, interface);
  for (const Interface_Structure& structure : interface.structures) accessors_emit(text, structure);
  for (const Define_Line* macro : interface.macros) {
    form_append(text, "external %s%_%l%@Unsigned Unsigned\t# =%s%\n", interface.lower_name, macro->name->value(),
                macro->number->value());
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
  for (const Interface_Structure& structure : interface.structures) {
    // The structure's own tag: a lower-cased Zarn name would miss a tag
    // with capitals in it.
    form_append(text, "typedef struct %s% *%s%;\n", structure.declaration->name->value(), structure.type);
  }
  text += "\n";
  form_append(text, "#endif /* %s%_INCLUDED */\n", guard);
  return text;
}

std::string interface_c_text(const Interface& interface) {
  std::string text = form("#include \"%s%_C.h\"/*ZRCC3*/\n\n", interface.name);
  for (const Interface_Structure& structure : interface.structures) {
    allocation_emit(text, structure);
    initialize_emit(text, interface, structure.type);
    field_routines_emit(text, structure, interface);
  }
  if (interface.structures.empty()) macro_globals_emit(text, interface);
  // A header may declare a function more than once; its glue routine is
  // defined once.
  std::set<std::string_view> glued;
  for (const C_Function& function : interface.functions) {
    if (function_glued(function) && glued.insert(function.name->value()).second) {
      function_glue_emit(text, function, interface);
    }
  }
  return text;
}
