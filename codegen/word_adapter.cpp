/*
 * Writes small static C functions that take and return words and pass the values on to a routine
 * on floating values. A caller can ask floating_word whether a routine type has a floating value
 * in place of a type parameter; word_adapter then names the adapter and queues its definition.
 * Names and pending text live in the compiler, so repeated requests share one adapter.
 */
#include "codegen/word_adapter.h"

#include <cstddef>
#include <vector>

#include "base/form.h"
#include "codegen/call.h"
#include "codegen/floating.h"
#include "compiler/compiler.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

/// A value of `type` read from the word `word`: a scalar through the CAST
/// member of its C type, an object by a cast.
std::string from_word(Compiler& compiler, std::string_view word, Type* type) {
  std::string_view member = cast_member(type, compiler.type_context);
  if (member.empty()) return form("((%s%)(%s%))", Type::replaced_c_type(type), word);
  // A cast to a union is an extension of GNU C; ISO C names the member.
  if (compiler.settings->iso_c) return form("((CAST){.xpointer = %s%}).%s%", word, member);
  return form("((CAST)(%s%)).%s%", word, member);
}

/// The adapter's text, under `name`.
std::string definition(Compiler& compiler, std::string_view name, std::string_view function, Type* routine_type,
                       Type* place_type) {
  // The lists are read in parallel by index, so both routine types must take equally many values,
  // and a routine that returns something needs a word type that does too.
  Node_List<Type> takes = type_items(routine_type->routine->takes_types);
  Node_List<Type> words = type_items(place_type->routine->takes_types);
  Node_List<Type> returns = type_items(routine_type->routine->return_types);
  Node_List<Type> word_returns = type_items(place_type->routine->return_types);
  std::string parameters;
  std::string arguments;
  for (std::size_t index = 0; index < takes.size(); index++) {
    std::string parameter = form("value%d%", index + 1);
    if (index > 0) {
      parameters += ", ";
      arguments += ", ";
    }
    form_append(parameters, "%s% %s%", Type::replaced_c_type(words[index]), parameter);
    // Only a parameter whose type stands for a type parameter arrives as a word and is converted;
    // the others are passed on unchanged, as in "value1, value2".
    arguments += words[index]->replaced ? from_word(compiler, parameter, takes[index]) : parameter;
  }
  if (takes.empty()) parameters = "void";
  std::string call = form("%s%(%s%)", function, arguments);
  std::string result = "void";
  if (!returns.empty()) {
    result = Type::replaced_c_type(word_returns[0]);
    // The call itself becomes the operand of the conversion to a word, so the adapter needs no
    // local variable.
    call = "return " + (word_returns[0]->replaced ? Compiler_scalar_word(compiler, call, returns[0]) : call);
  }
  return form("static %s% %s%(%s%)\n{\n    %s%;\n}\n\n", result, name, parameters, call);
}

}  // namespace

Type* floating_word(Type* place_type, Compiler& compiler) {
  if (!Type::is_routine(place_type)) return nullptr;
  for (const Comma_Separated<Type>* list : {place_type->routine->takes_types, place_type->routine->return_types}) {
    for (Type* item : type_items(list)) {
      if (item->replaced && is_floating(item, compiler.type_context)) return item;
    }
  }
  return nullptr;
}

std::string word_adapter(Compiler& compiler, std::string_view function, Type* routine_type, Type* place_type) {
  // The same routine may stand for routines on words of different shapes.
  std::string key = form("%s% %s%", function, Type::replaced_c_type(place_type));
  auto found = compiler.word_adapter_names.find(key);
  if (found != compiler.word_adapter_names.end()) return found->second;
  std::string name = form("%s%__words", function);
  // The key differs but the name may be taken: a function's first adapter is f__words, and a
  // second for another word type, with one entry in the table, becomes f__words1.
  for (const auto& [other_key, other_name] : compiler.word_adapter_names) {
    if (other_name == name) form_append(name, "%d%", compiler.word_adapter_names.size());
  }
  // Entered before the definition is queued, so the next request with this key returns above and
  // adds no second C function of the same name.
  compiler.word_adapter_names.emplace(key, name);
  compiler.word_adapters_pending += definition(compiler, name, function, routine_type, place_type);
  return name;
}
