/*
 * Gives callers libclang's routines through a table of pointers instead of link-time symbols. One
 * list of names drives both the table's members here and the lookups in clang_api.cpp, and the
 * macros at the end turn a plain call into a call through that table. A new routine therefore
 * needs an entry in the list and a macro of its own; without the macro, calls would name the
 * library's symbol directly and go past the table.
 */
#pragma once
// The libclang routines the interface extraction calls, loaded from the
// library on first use, so that a run that extracts nothing does not map it.
// Each routine's name stands for its pointer in the loaded table, so calls
// are written as to the library itself.

#include <clang-c/Index.h>

#include <string>

// The X passed in decides what a name becomes: a member declaration in Clang_Api, a dlsym lookup
// in load(). An entry is also a requirement: a library that lacks even one of them makes
// clang_api_loaded false, whether or not that routine is ever called.
#define CLANG_FUNCTIONS(X)                  \
  X(clang_Cursor_Evaluate)                  \
  X(clang_Cursor_getArgument)               \
  X(clang_Cursor_getNumArguments)           \
  X(clang_Cursor_getTranslationUnit)        \
  X(clang_Cursor_isAnonymous)               \
  X(clang_Cursor_isMacroFunctionLike)       \
  X(clang_Cursor_isNull)                    \
  X(clang_EvalResult_dispose)               \
  X(clang_EvalResult_getAsDouble)           \
  X(clang_EvalResult_getAsLongLong)         \
  X(clang_EvalResult_getAsStr)              \
  X(clang_EvalResult_getAsUnsigned)         \
  X(clang_EvalResult_getKind)               \
  X(clang_EvalResult_isUnsignedInt)         \
  X(clang_File_tryGetRealPathName)          \
  X(clang_Type_getNamedType)                \
  X(clang_Type_getSizeOf)                   \
  X(clang_createIndex)                      \
  X(clang_defaultDiagnosticDisplayOptions)  \
  X(clang_disposeDiagnostic)                \
  X(clang_disposeIndex)                     \
  X(clang_disposeString)                    \
  X(clang_disposeTokens)                    \
  X(clang_disposeTranslationUnit)           \
  X(clang_formatDiagnostic)                 \
  X(clang_getArrayElementType)              \
  X(clang_getCString)                       \
  X(clang_getCanonicalType)                 \
  X(clang_getCursorAvailability)            \
  X(clang_getCursorDefinition)              \
  X(clang_getCursorExtent)                  \
  X(clang_getCursorKind)                    \
  X(clang_getCursorLocation)                \
  X(clang_getCursorSpelling)                \
  X(clang_getCursorType)                    \
  X(clang_getCursorUSR)                     \
  X(clang_getDiagnostic)                    \
  X(clang_getDiagnosticLocation)            \
  X(clang_getDiagnosticSeverity)            \
  X(clang_getEnumConstantDeclUnsignedValue) \
  X(clang_getEnumConstantDeclValue)         \
  X(clang_getEnumDeclIntegerType)           \
  X(clang_getExpansionLocation)             \
  X(clang_getFile)                          \
  X(clang_getFileName)                      \
  X(clang_getIncludedFile)                  \
  X(clang_getInclusions)                    \
  X(clang_getNumDiagnostics)                \
  X(clang_getPointeeType)                   \
  X(clang_getResultType)                    \
  X(clang_getTokenKind)                     \
  X(clang_getTokenSpelling)                 \
  X(clang_getTranslationUnitCursor)         \
  X(clang_getTypeDeclaration)               \
  X(clang_getTypeSpelling)                  \
  X(clang_getTypedefDeclUnderlyingType)     \
  X(clang_getTypedefName)                   \
  X(clang_isConstQualifiedType)             \
  X(clang_isCursorDefinition)               \
  X(clang_isFunctionTypeVariadic)           \
  X(clang_isInvalidDeclaration)             \
  X(clang_parseTranslationUnit2)            \
  X(clang_tokenize)                         \
  X(clang_visitChildren)

// The pointers start null in load() and stay null when the library cannot be opened, which is why
// clang_api_loaded has to be asked first.
struct Clang_Api {
// X(clang_getFile) declares `decltype(&::clang_getFile) clang_getFile;`, so the pointer's type
// follows the declaration in Index.h. The operand of decltype is not evaluated and needs no symbol
// at link time; `::` picks the global function, not the member.
#define CLANG_FUNCTION(name) decltype(&::name) name;
  CLANG_FUNCTIONS(CLANG_FUNCTION)
#undef CLANG_FUNCTION
};

/// Whether libclang is loaded (it is loaded by the first call); when it is
/// not, `problem` tells why and what to install.
bool clang_api_loaded(std::string& problem);

/// The loaded routines; only after clang_api_loaded gave true.
const Clang_Api& clang_api();

// The table's own file names the members themselves.
#ifndef CLANG_API_TABLE
#define clang_Cursor_Evaluate (clang_api().clang_Cursor_Evaluate)
// A macro's own name is not expanded again inside its expansion, so the name after the dot stays
// the member: clang_getFile(unit, path) becomes (clang_api().clang_getFile)(unit, path).
#define clang_Cursor_getArgument (clang_api().clang_Cursor_getArgument)
#define clang_Cursor_getNumArguments (clang_api().clang_Cursor_getNumArguments)
// macros_evaluate needs this because a macro's tokens must be read from the unit its cursor came
// from, not from the probe file's unit.
#define clang_Cursor_getTranslationUnit (clang_api().clang_Cursor_getTranslationUnit)
#define clang_Cursor_isAnonymous (clang_api().clang_Cursor_isAnonymous)
#define clang_Cursor_isMacroFunctionLike (clang_api().clang_Cursor_isMacroFunctionLike)
#define clang_Cursor_isNull (clang_api().clang_Cursor_isNull)
// Ends the life of a result of clang_Cursor_Evaluate; constant_read calls it after copying the
// value out, and returns earlier when the result is null.
#define clang_EvalResult_dispose (clang_api().clang_EvalResult_dispose)
#define clang_EvalResult_getAsDouble (clang_api().clang_EvalResult_getAsDouble)
#define clang_EvalResult_getAsLongLong (clang_api().clang_EvalResult_getAsLongLong)
// The text belongs to the evaluation result, so it has to be copied before
// clang_EvalResult_dispose.
#define clang_EvalResult_getAsStr (clang_api().clang_EvalResult_getAsStr)
#define clang_EvalResult_getAsUnsigned (clang_api().clang_EvalResult_getAsUnsigned)
#define clang_EvalResult_getKind (clang_api().clang_EvalResult_getKind)
// Chooses the getter for an integer: 18446744073709551615 read through
// clang_EvalResult_getAsLongLong would come out as -1.
#define clang_EvalResult_isUnsignedInt (clang_api().clang_EvalResult_isUnsignedInt)
#define clang_File_tryGetRealPathName (clang_api().clang_File_tryGetRealPathName)
#define clang_Type_getNamedType (clang_api().clang_Type_getNamedType)
#define clang_Type_getSizeOf (clang_api().clang_Type_getSizeOf)
#define clang_createIndex (clang_api().clang_createIndex)
#define clang_defaultDiagnosticDisplayOptions (clang_api().clang_defaultDiagnosticDisplayOptions)
#define clang_disposeDiagnostic (clang_api().clang_disposeDiagnostic)
#define clang_disposeIndex (clang_api().clang_disposeIndex)
#define clang_disposeString (clang_api().clang_disposeString)
// Takes the same unit and count that clang_tokenize was given and gave; token spellings must be
// read before it.
#define clang_disposeTokens (clang_api().clang_disposeTokens)
#define clang_disposeTranslationUnit (clang_api().clang_disposeTranslationUnit)
#define clang_formatDiagnostic (clang_api().clang_formatDiagnostic)
#define clang_getArrayElementType (clang_api().clang_getArrayElementType)
#define clang_getCString (clang_api().clang_getCString)
// Looks through typedefs, so constant_read sees a typedef of a pointer as CXType_Pointer.
#define clang_getCanonicalType (clang_api().clang_getCanonicalType)
#define clang_getCursorAvailability (clang_api().clang_getCursorAvailability)
#define clang_getCursorDefinition (clang_api().clang_getCursorDefinition)
#define clang_getCursorExtent (clang_api().clang_getCursorExtent)
#define clang_getCursorKind (clang_api().clang_getCursorKind)
#define clang_getCursorLocation (clang_api().clang_getCursorLocation)
#define clang_getCursorSpelling (clang_api().clang_getCursorSpelling)
#define clang_getCursorType (clang_api().clang_getCursorType)
#define clang_getCursorUSR (clang_api().clang_getCursorUSR)
#define clang_getDiagnostic (clang_api().clang_getDiagnostic)
#define clang_getDiagnosticLocation (clang_api().clang_getDiagnosticLocation)
// Severities are ordered, so macros_evaluate's `>= CXDiagnostic_Error` takes in fatal errors and
// lets warnings pass.
#define clang_getDiagnosticSeverity (clang_api().clang_getDiagnosticSeverity)
#define clang_getEnumConstantDeclUnsignedValue (clang_api().clang_getEnumConstantDeclUnsignedValue)
#define clang_getEnumConstantDeclValue (clang_api().clang_getEnumConstantDeclValue)
#define clang_getEnumDeclIntegerType (clang_api().clang_getEnumDeclIntegerType)
#define clang_getExpansionLocation (clang_api().clang_getExpansionLocation)
#define clang_getFile (clang_api().clang_getFile)
#define clang_getFileName (clang_api().clang_getFileName)
#define clang_getIncludedFile (clang_api().clang_getIncludedFile)
#define clang_getInclusions (clang_api().clang_getInclusions)
#define clang_getNumDiagnostics (clang_api().clang_getNumDiagnostics)
#define clang_getPointeeType (clang_api().clang_getPointeeType)
#define clang_getResultType (clang_api().clang_getResultType)
#define clang_getTokenKind (clang_api().clang_getTokenKind)
#define clang_getTokenSpelling (clang_api().clang_getTokenSpelling)
#define clang_getTranslationUnitCursor (clang_api().clang_getTranslationUnitCursor)
#define clang_getTypeDeclaration (clang_api().clang_getTypeDeclaration)
#define clang_getTypeSpelling (clang_api().clang_getTypeSpelling)
// On a probe's `typedef __typeof__(...)` this yields the type of the macro call, which becomes the
// routine's result type.
#define clang_getTypedefDeclUnderlyingType (clang_api().clang_getTypedefDeclUnderlyingType)
#define clang_getTypedefName (clang_api().clang_getTypedefName)
#define clang_isConstQualifiedType (clang_api().clang_isConstQualifiedType)
#define clang_isCursorDefinition (clang_api().clang_isCursorDefinition)
#define clang_isFunctionTypeVariadic (clang_api().clang_isFunctionTypeVariadic)
// Checked besides the lines with errors, so that a declaration clang marked invalid yields no
// constant or routine.
#define clang_isInvalidDeclaration (clang_api().clang_isInvalidDeclaration)
#define clang_parseTranslationUnit2 (clang_api().clang_parseTranslationUnit2)
// Allocates the token array, which the caller gives back with clang_disposeTokens.
#define clang_tokenize (clang_api().clang_tokenize)
#define clang_visitChildren (clang_api().clang_visitChildren)
#endif
