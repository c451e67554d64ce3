#pragma once
// The call builder shared by every form of call: argument checks, and the
// casts that carry typed values through routines declared for type
// parameters, which work on untyped pointer-sized words.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Code_Chunk;
struct Compiler;
class Expression;
struct Routine_Type;
struct Token;
struct Type;

/// How a call's result that stands for a type parameter comes back from the
/// pointer-sized word the routine returns.
enum class Result_Form {
  plain,      ///< not a replaced type parameter: used as it is
  parameter,  ///< a parameter of the routine being translated: stays a word
  scalar,     ///< stored in a Pointer_Pointer temporary and read back
  object,     ///< cast to the object type
};

/// The messages of a call whose arguments do not fit its routine: their
/// count (routine, expected, given) and an argument's type (position,
/// expected, given).
inline constexpr std::string_view argument_count_message = "%qe% expects %d% arguments, but got %d% arguments instead";
inline constexpr std::string_view argument_type_message = "Argument %d% needs %t% but got %t% instead";

/// Appends to `code_chunk` the C cast of `argument` to the scalar `cast`
/// that a cast routine converts to, with its type.
void Compiler_scalar_cast_append(Compiler& compiler, Code_Chunk* code_chunk, Type* cast, Code_Chunk* argument);

/// The form of a call result of type `result` (nullptr for none).
Result_Form Compiler_result_form(Compiler& compiler, Type* result);

/// The C type that a word holding a value of `type` is read back as: the
/// type's C name, or the function pointer type of a routine type (whose
/// parameters of the routine being translated are words themselves).
std::string Compiler_word_c_type(Compiler& compiler, Type* type);

/// A scalar value `code` of type `type` as a pointer-sized word: through the
/// runtime's CAST union, or, for a scalar of another C type, by a cast.
std::string Compiler_scalar_word(Compiler& compiler, std::string_view code, Type* type);

/// Appends to `out` the C text of the routine value `code` of type
/// `value_type` where a routine of `place_type` is wanted. A routine type
/// some of whose parts stand for type parameters is, in C, a routine on
/// words; the same type on the instance's own types is another pointer type
/// to C, so the value is cast from the one to the other. Otherwise `code` as
/// it is.
void Compiler_routine_value_fit(std::string& out, Compiler& compiler, std::string_view code, Type* value_type,
                                Type* place_type);

/// Appends to `code_chunk` the call of the routine whose C text is
/// `left_code_chunk` and whose type is `routine_type`, with `expressions`
/// as arguments, and gives `code_chunk` the routine's return types.
/// `first_argument` is the chunk of the first argument when the caller has
/// translated it already (nullptr otherwise), so that it is translated, and
/// its problems reported, once. `left_expression` is what names the routine
/// in messages; they are logged at `open_bracket`. `level` indents trace
/// lines.
void Compiler_routine_call(Compiler& compiler, Expression left_expression, Routine_Type* routine_type,
                           Code_Chunk* left_code_chunk, Token* open_bracket, std::span<const Expression> expressions,
                           Code_Chunk* first_argument, Code_Chunk* code_chunk, std::uint32_t level);
