#pragma once
// The check of a form@(format) % f@(...) / f@(...) list against its format.

struct Compiler;
struct List_Expression;

/// When the list starts with form@ of a string literal: every bracket
/// member must be f@(...), joined by "%" and closed by "/", and the members
/// must fill the format's directives. Problems are logged; nothing else.
void List_Expression_form_check(List_Expression* list, Compiler& compiler);
