// Substitution of type parameters: a routine declared for `Array[Element]`
// applies to `Array[String]` with String in place of Element.
#include <cstddef>
#include <cstdio>

#include "base/form.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

/// The shapes must agree: both parameterized with as many arguments. On a
/// mismatch the message is logged and false returned.
bool shapes_agree(Type* formal_type, Type* actual_type, Token* location, Type_Context& context) {
  if (!Type::is_parameterized(formal_type)) {
    if (Type::is_parameterized(actual_type)) {
      context.log(location, form("%t% is parameterized and %t% is not", actual_type, formal_type));
    }
    return false;
  }
  if (!Type::is_parameterized(actual_type)) {
    context.log(location, form("%t% is Parameterized and %t% is not", formal_type, actual_type));
    return false;
  }
  std::size_t formal_count = type_items(formal_type->parameterized->sub_types).size();
  std::size_t actual_count = type_items(actual_type->parameterized->sub_types).size();
  if (formal_count != actual_count) {
    context.log(location, form("Parameter count mismatch %t% (%d%) != %t% (%d%)", formal_type, formal_count,
                               actual_type, actual_count));
    return false;
  }
  return true;
}

/// `list` with every item replaced, into the same list of a copy.
void replace_items(Comma_Separated<Type>* list, Type* formal_type, Type* actual_type, Token* location,
                   std::uint32_t level, Type_Context& context) {
  if (list == nullptr) return;
  for (Type*& item : list->sub_types) {
    item = Type::replace(item, formal_type, actual_type, location, level + 1, context);
  }
}

/// Both shapes agree: the substitution proper.
Type* substitute(Type* type, Type* formal_type, Type* actual_type, Token* location, std::uint32_t level,
                 Type_Context& context) {
  if (type == nullptr) return nullptr;
  switch (type->kind) {
    case Type_Kind::simple: {
      const auto& formals = type_items(formal_type->parameterized->sub_types);
      const auto& actuals = type_items(actual_type->parameterized->sub_types);
      for (std::size_t i = 0; i < formals.size(); i++) {
        if (!Type::equal(formals[i], type)) continue;
        Type* replacement = Type::copy(actuals[i]);
        replacement->replaced = true;
        return replacement;
      }
      return type;
    }
    case Type_Kind::parameterized: {
      Type* copy = Type::copy(type);
      replace_items(copy->parameterized->sub_types, formal_type, actual_type, location, level, context);
      return copy;
    }
    case Type_Kind::routine: break;
  }
  Type* copy = Type::copy(type);
  replace_items(copy->routine->return_types, formal_type, actual_type, location, level, context);
  replace_items(copy->routine->takes_types, formal_type, actual_type, location, level, context);
  return copy;
}

void trace_write(const std::string& text) { std::fputs(text.c_str(), stderr); }

}  // namespace

Type* Type::replace(Type* type, Type* formal_type, Type* actual_type, Token* location, std::uint32_t level,
                    Type_Context& context) {
  bool tracing = context.tracing();
  if (tracing) trace_write(form("%p%=>replace@Type(t:%t%, f:%t%, a:%t%)\n", level, type, formal_type, actual_type));
  Type* result = type;
  if (shapes_agree(formal_type, actual_type, location, context)) {
    result = substitute(type, formal_type, actual_type, location, level, context);
  }
  if (tracing) {
    trace_write(form("%p%<=replace@Type(t:%t%, f:%t%, a:%t%) => %t%\n", level, type, formal_type, actual_type, result));
  }
  return result;
}
