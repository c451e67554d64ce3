#include "codegen/operator_list.h"

#include "base/fail.h"
#include "codegen/code_chunk.h"
#include "codegen/constant_value.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/operator_list_form.h"
#include "codegen/routine_context.h"
#include "declarations/routine_declaration.h"
#include "syntax/root.h"
#include "syntax/type_items.h"

namespace {

/// What a list does, told by its last operator.
enum class List_Class { arithmetic, conditional, shift, comma, other };

/// One list operator: its class, the operator routine that stands in for
/// it on objects ("" for none), and the runtime's routine that stands in
/// for it on whole numbers, where C leaves some results undefined ("" for
/// the C operator).
struct List_Operator {
  Lexeme lexeme;
  List_Class list_class;
  std::string_view routine;
  std::string_view whole_routine;
};

constexpr List_Operator list_operators[] = {
    {Lexeme::add, List_Class::arithmetic, "add", ""},
    {Lexeme::minus, List_Class::arithmetic, "minus", ""},
    {Lexeme::multiply, List_Class::arithmetic, "", ""},
    {Lexeme::divide, List_Class::arithmetic, "divide", "divide"},
    {Lexeme::remainder, List_Class::arithmetic, "remainder", "remainder"},
    {Lexeme::and_, List_Class::arithmetic, "and", ""},
    {Lexeme::or_, List_Class::arithmetic, "or", ""},
    {Lexeme::xor_, List_Class::arithmetic, "xor", ""},
    {Lexeme::conditional_and, List_Class::conditional, "", ""},
    {Lexeme::conditional_or, List_Class::conditional, "", ""},
    {Lexeme::left_shift, List_Class::shift, "", "left_shift"},
    {Lexeme::right_shift, List_Class::shift, "", "right_shift"},
    {Lexeme::comma, List_Class::comma, "", ""},
};

const List_Operator* list_operator(Token* token) {
  for (const List_Operator& entry : list_operators) {
    if (token != nullptr && entry.lexeme == token->lexeme) {
      return &entry;
    }
  }
  return nullptr;
}

/// The runtime's routine for the operator `token` on values of `type`
/// (Zarn_C_C__T_divide and the like), or "" when C's operator serves: the
/// runtime has them for the whole-number types and, but for the shifts,
/// Logical.
std::string whole_routine(Token* token, Type* type, Compiler& compiler) {
  std::string_view name = list_operator(token)->whole_routine;
  if (name.empty()) return "";
  std::string_view base = Type::c_base_name(type, compiler.type_context);
  bool whole = base == "Byte" || base == "Character" || base == "Short" || base == "Integer" || base == "Unsigned" ||
               base == "Long_Integer" || base == "Long_Unsigned";
  if (!whole && !(base == "Logical" && list_operator(token)->list_class != List_Class::shift)) return "";
  return form("Zarn_C_C__%s%_%s%", base, name);
}

/// A translated member.
struct Member {
  Expression expression;
  std::string_view code;  ///< its chunk's text, or the temporary that holds its value
  Type* type;
  bool contains_call;
};

/// The message for a member of the wrong kind of type for `list_class`
/// and the operator `lexeme` without an operator routine, or "" when the
/// type fits. C has no remainder and no bitwise operators of floating values.
std::string member_misfit(Compiler& compiler, List_Class list_class, Lexeme lexeme, const Member& member) {
  switch (list_class) {
    case List_Class::arithmetic:
      if (Lexeme_takes_whole_numbers(lexeme) && Type::is_float_scalar(member.type)) {
        return form("%e% is neither Integer nor Unsigned", member.expression);
      }
      if (Type::is_number_scalar(member.type, compiler.type_context)) return "";
      return form("%e% isn't Integer/Unsigned/Float/Double", member.expression);
    case List_Class::shift:
      if (Type::is_whole_scalar(member.type)) return "";
      return form("%e% is neither Integer nor Unsigned", member.expression);
    case List_Class::conditional:
      if (Type::is_logical(member.type)) return "";
      return form("%e% is an not of type Logical", member.expression);
    case List_Class::comma:
    case List_Class::other: break;
  }
  return "";
}

/// The message for an operator routine `name`@`type` that does not take
/// and return two values of `type`, or "" when it fits. A routine declared
/// for a generic type is seen as its instance `type` sees it, as calls see it.
std::string routine_misfit(std::string_view name, Type* type, Routine_Declaration* routine, Token* location,
                           Compiler& compiler) {
  Type* prototype = Routine_Declaration_prototype_extract(routine);
  if (Type::is_parameterized(routine->typed_name->type)) {
    prototype = Type::replace(prototype, routine->typed_name->type, type, location, 0, compiler.type_context);
  }
  Node_List<Type> takes = type_items(prototype->routine->takes_types);
  Node_List<Type> returns = type_items(prototype->routine->return_types);
  if (takes.size() != 2) return form("%s%@%t% routine has %d% arguments, not 2", name, type, takes.size());
  if (returns.size() != 1) return form("%s%@%t% routine returns %d% values, not 1", name, type, returns.size());
  if (!Type::equal(takes[0], type)) {
    return form("Argument 1 of %s%@%t% has type %t%, not %t%", name, type, takes[0], type);
  }
  if (!Type::equal(takes[1], type)) {
    return form("Argument 2 of %s%@%t% has type %t%, not %t%", name, type, takes[1], type);
  }
  if (!Type::equal(returns[0], type)) return form("%s%@%t% returns type %t%, not %t%", name, type, returns[0], type);
  return "";
}

/// Builds the list's C text from the left, as described for each operator.
struct List_Builder {
  Compiler& compiler;
  List_Class list_class;
  /// what opens the text of a run of C operators, and what closes it
  std::string opening;
  std::string_view closing;
  std::string code;
  /// the unsigned type that a signed sum or product is worked out in, or ""
  std::string_view unsigned_name;
  bool open = true;         ///< the parenthesis before the first member is still open
  bool operated = false;    ///< a C operator follows the opening
  bool whole_call = false;  ///< the text so far is a call of a runtime routine
  bool contains_call = false;

  /// Joins `member` with the operator `token`; false after a message.
  bool join(const Member& previous, const Member& member, Token* token) {
    if (list_class != List_Class::comma && !Type::equal(previous.type, member.type)) {
      compiler.log(token, form("%e% %qv% %e% type mismatch (%t% != %t%)", previous.expression, token->value(),
                               member.expression, previous.type, member.type));
      return false;
    }
    std::string_view routine_name = list_operator(token)->routine;
    Typed_Name_Object* object =
        routine_name.empty() ? nullptr : compiler.type_name_lookup(routine_name, member.type, nullptr);
    if (object != nullptr) {
      return routine_join(member, token, routine_name, object);
    }
    std::string misfit = member_misfit(compiler, list_class, token->lexeme, member);
    if (!misfit.empty()) {
      compiler.log(token, misfit);
      return false;
    }
    if (std::string routine = whole_routine(token, member.type, compiler);
        !routine.empty() && !Expression_operand_check(token, member.expression, member.type, compiler)) {
      whole_join(member, routine);
      return true;
    }
    if (whole_call) {
      code = opening + code;
      open = true;
      whole_call = false;
    }
    code += token->value();
    operated = true;
    if (!unsigned_name.empty()) form_append(code, "(%s%)", unsigned_name);
    operand_append(code, member.code);
    return true;
  }

  /// Makes everything so far the first argument of the runtime's `routine`
  /// and `member` the second: a lone first member as it is.
  void whole_join(const Member& member, const std::string& routine) {
    if (open && !operated) {
      code.erase(0, opening.size());
    } else if (open) {
      code += closing;
    }
    code = form("%s%(%s%, %s%)", routine, code, member.code);
    open = false;
    operated = false;
    whole_call = true;
    // A zero divisor fails, so the routine counts as a call for the order
    // of evaluation.
    contains_call = true;
  }

  /// Wraps everything so far in a call of the operator routine.
  bool routine_join(const Member& member, Token* token, std::string_view routine_name, Typed_Name_Object* object) {
    if (object->kind != Typed_Name_Object_Kind::routine) {
      compiler.log(token, form("%s%@%t% exists, but is not a routine", routine_name, member.type));
      return false;
    }
    std::string misfit = routine_misfit(routine_name, member.type, object->routine, token, compiler);
    if (!misfit.empty()) {
      compiler.log(token, misfit);
      return false;
    }
    if (open) {
      code += ')';
      open = false;
    }
    code = form("%s%__%s%(%s%, %s%)", Type::base_name(member.type), routine_name, code, member.code);
    contains_call = true;
    return true;
  }
};

/// Whether `type` is stored narrower than C's int, which C works its
/// arithmetic out in.
bool is_narrow(Type* type, Compiler& compiler) {
  std::string_view name = Type::c_base_name(type, compiler.type_context);
  return name == "Byte" || name == "Short";
}

/// The unsigned type that a list of signed integers is summed or multiplied
/// in (its members cast to it, the result cast back), or "" for a list of
/// another type or with any other operator, or whose operators are routines.
/// Operators of one list are of one precedence, so the casts keep its order;
/// a quotient or remainder takes the product before it as a whole. A product
/// of Byte or Short values could pass the range of int, and is worked out in
/// Unsigned too.
std::string_view wrapping_list(List_Expression* list, Type* type, Compiler& compiler) {
  std::string_view unsigned_name = wrapping_unsigned(type, compiler);
  bool narrow = is_narrow(type, compiler);
  bool multiplied = false;
  for (std::size_t index = 1; index < list->operators().size() && (narrow || !unsigned_name.empty()); index++) {
    Lexeme lexeme = list->operators()[index]->lexeme;
    if (lexeme != Lexeme::add && lexeme != Lexeme::minus && lexeme != Lexeme::multiply && lexeme != Lexeme::divide &&
        lexeme != Lexeme::remainder) {
      return "";
    }
    multiplied = multiplied || lexeme == Lexeme::multiply;
    std::string_view routine = list_operator(list->operators()[index])->routine;
    if (!routine.empty() && compiler.type_name_lookup(routine, type, nullptr) != nullptr) return "";
  }
  if (narrow) return multiplied ? "Unsigned" : "";
  return unsigned_name;
}

/// Evaluates members with calls into temporaries from the left until one
/// member with a call is left, so that C evaluates the calls in the
/// written order; the prefix that stores them ("" when none is needed).
std::string calls_first(Compiler& compiler, std::vector<Member>& members) {
  std::size_t calls = 0;
  for (const Member& member : members) {
    calls += member.contains_call ? 1 : 0;
  }
  std::string prefix;
  for (Member& member : members) {
    if (calls <= 1) {
      break;
    }
    if (!member.contains_call) {
      continue;
    }
    const std::string& temporary = routine_context_get(compiler).variable_temporary(member.type);
    prefix += prefix.empty() ? "(" : "";
    form_append(prefix, "%s% = %s%, ", temporary, member.code);
    member.code = temporary;
    calls--;
  }
  return prefix;
}

}  // namespace

bool Lexeme_takes_whole_numbers(Lexeme lexeme) {
  return lexeme == Lexeme::remainder || lexeme == Lexeme::and_ || lexeme == Lexeme::or_ || lexeme == Lexeme::xor_ ||
         lexeme == Lexeme::left_shift || lexeme == Lexeme::right_shift;
}

Code_Chunk* List_Expression_c_emit(List_Expression* list, Compiler& compiler, std::uint32_t level) {
  ZRCC_ASSERT(list->operators().size() == list->expressions().size());
  if (list->expressions().empty()) {
    return Code_Chunk::create();  // the contents of empty brackets have no value
  }
  std::vector<Member> members;
  members.reserve(list->expressions().size());
  std::vector<std::optional<Constant_Value>> values;
  for (Expression expression : list->expressions()) {
    Code_Chunk* chunk = Expression_c_emit(expression, compiler, level + 1);
    Type* type = Code_Chunk::type(chunk, expression, compiler);
    if (type == nullptr) {
      return nullptr;
    }
    members.push_back(Member{expression, chunk->code, type, chunk->contains_call});
    if (values.size() + 1 == members.size() && chunk->value) values.push_back(chunk->value);
  }
  if (members.size() == 1) {
    Code_Chunk* chunk = Code_Chunk::create();
    chunk->code.append(members[0].code);
    chunk->types.push_back(members[0].type);
    chunk->contains_call = members[0].contains_call;
    if (values.size() == 1) chunk->value = values[0];
    return chunk;
  }
  Token* last = list->operators().back();
  const List_Operator* last_operator = list_operator(last);
  if (last_operator == nullptr) {
    compiler.log(last, form("Internal error: Not prepared for %l% operator", last->lexeme));
    return nullptr;
  }
  List_Class list_class = last_operator->list_class;
  if (list_class == List_Class::arithmetic && Type::equal(members[0].type, compiler.type_string)) {
    List_Expression_form_check(list, compiler);
  }
  std::string prefix;
  if (list_class == List_Class::arithmetic || list_class == List_Class::shift) {
    prefix = calls_first(compiler, members);
  }
  std::string_view unsigned_name = wrapping_list(list, members[0].type, compiler);
  std::string opening =
      unsigned_name.empty()
          ? "("
          : form("((%s%)((%s%)", Type::c_base_name(members[0].type, compiler.type_context), unsigned_name);
  List_Builder builder{compiler, list_class, opening, unsigned_name.empty() ? ")" : "))", opening, unsigned_name};
  builder.code += members[0].code;
  for (std::size_t index = 1; index < members.size(); index++) {
    if (!builder.join(members[index - 1], members[index], list->operators()[index])) {
      return nullptr;
    }
  }
  if (builder.open) {
    builder.code += builder.closing;
  }
  Code_Chunk* chunk = Code_Chunk::create();
  chunk->code += prefix;
  chunk->code += builder.code;
  if (!prefix.empty()) chunk->code += ')';
  chunk->contains_call = builder.contains_call;
  for (const Member& member : members) {
    chunk->contains_call = chunk->contains_call || member.contains_call;
    if (list_class == List_Class::comma || chunk->types.empty()) {
      chunk->types.push_back(member.type);
    }
  }
  // Numbers that C's int would work out otherwise stand as their value.
  if (values.size() == members.size() && list_class != List_Class::comma) {
    chunk->value = List_Expression_constant_fold(list, values, compiler);
    if (std::optional<std::string> value = Constant_Value_c_text(chunk->value, members[0].type, compiler)) {
      chunk->code = *value;
    }
  }
  return chunk;
}

bool Expression_is_widened(Expression expression, Type* type, Compiler& compiler) {
  if (type == nullptr || !is_narrow(type, compiler)) return false;
  expression = Expression_parenthesis_remove(expression);
  if (expression->kind == Expression_Kind::unary) {
    // A Short number negated stays in the range; a Byte one does not.
    Lexeme lexeme = expression->unary->operator_->lexeme;
    bool short_number = expression->unary->expression->kind == Expression_Kind::number &&
                        Type::c_base_name(type, compiler.type_context) == "Short";
    return (lexeme == Lexeme::negative && !short_number) || lexeme == Lexeme::not_;
  }
  if (expression->kind != Expression_Kind::list || expression->list->operators().size() < 2) return false;
  // A quotient, a remainder or a shift is the runtime's value of the type,
  // and a product is cast back to it.
  Token* last = expression->list->operators().back();
  const List_Operator* entry = list_operator(last);
  if (entry == nullptr || entry->list_class != List_Class::arithmetic || !entry->whole_routine.empty() ||
      last->lexeme == Lexeme::multiply) {
    return false;
  }
  return entry->routine.empty() || compiler.type_name_lookup(entry->routine, type, nullptr) == nullptr;
}

void Expression_narrow(Code_Chunk* chunk, Expression expression, Compiler& compiler) {
  if (chunk == nullptr || chunk->types.size() != 1 || !Expression_is_widened(expression, chunk->types[0], compiler)) {
    return;
  }
  chunk->code = form("((%s%)%s%)", Type::c_base_name(chunk->types[0], compiler.type_context), chunk->code);
}
