// Types as text: `%t%` for messages and generated code, `%r%` for trace lines.
#include "base/form.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

struct Print_Mode {
  bool c = false;     ///< simple types by their C base names
  bool base = false;  ///< parameterized types without their arguments
};

// The letters are read independently, and each affects a different kind of type, so a directive
// may carry both.
Print_Mode mode_read(std::string_view directive) {
  return Print_Mode{directive_has(directive, 'c'), directive_has(directive, 'b')};
}

/// No installed context means no simple types to follow.
struct Empty_Context final : Type_Context {
  Type* scalar_lookup(std::string_view) const override { return nullptr; }
  // With no definition found, actual_type stops at the first name, and c_base_name returns the
  // type's own name.
  Type* simple_type_lookup(Name) const override { return nullptr; }
  void log(Token*, std::string_view) override {}
  bool tracing() const override { return false; }
};

const Type_Context& installed_context() {
  // Static because a reference to it is returned and must outlive the call.
  static Empty_Context empty;
  return Type_Context::installed != nullptr ? *Type_Context::installed : empty;
}

/// Sub-types always print as plain `%t%`, whatever the outer mode.
void print_list(std::string& out, const Comma_Separated<Type>* list) {
  // Each item goes back through f, so nested types print their own arguments and marks at any
  // depth.
  Comma_Separated<Type>::string_gap_insert(type_list(list), out,
                                           [](Type* item, std::string& buffer) { f(buffer, "%t%", item); });
}

// Empty lists leave only the frame, so a null routine prints as "[ <= ]".
void print_routine(std::string& out, Routine_Type* routine) {
  out += '[';
  if (routine != nullptr) print_list(out, routine->return_types);
  out += " <= ";
  if (routine != nullptr) print_list(out, routine->takes_types);
  out += ']';
}

// The type must not be null; print handles that case before calling.
void print_unreplaced(std::string& out, Type* type, Print_Mode mode) {
  switch (type->kind) {
    case Type_Kind::simple:
      // An alias of a parameterized type prints here as the bare name of that type, without its
      // arguments.
      out += mode.c ? Type::c_base_name(type, installed_context()) : type->simple->value();
      return;
    case Type_Kind::parameterized:
      out += type->parameterized->name->value();
      // In this mode Array[Element] prints as "Array".
      if (mode.base) return;
      out += '[';
      print_list(out, type->parameterized->sub_types);
      out += ']';
      return;
    case Type_Kind::routine: break;
  }
  print_routine(out, type->routine);
}

void print(std::string& out, Type* type, Print_Mode mode) {
  if (type == nullptr) {
    out += "NO_TYPE";
    return;
  }
  // Angle brackets show what substitution put in: Array[Element] with String for Element prints as
  // "Array[<String>]".
  if (type->replaced) out += '<';
  print_unreplaced(out, type, mode);
  if (type->replaced) out += '>';
}

}  // namespace

void f(std::string& out, std::string_view directive, Type* type) { print(out, type, mode_read(directive)); }

void f(std::string& out, std::string_view, Routine_Type* routine_type) { print_routine(out, routine_type); }

// A null typed name prints as "@NO_TYPE", and one without a type as its name followed by
// "@NO_TYPE".
void f(std::string& out, std::string_view, Typed_Name* typed_name) {
  if (typed_name != nullptr) out += typed_name->name->value();
  out += '@';
  print(out, typed_name == nullptr ? nullptr : typed_name->type, Print_Mode());
}

void Typed_Name::show(Typed_Name* typed_name, std::string& buffer) {
  // Null is caught here to get its own text, which f would not give.
  if (typed_name == nullptr) {
    buffer += "{null@Typed_Name}";
    return;
  }
  f(buffer, "%t%", typed_name);
}
