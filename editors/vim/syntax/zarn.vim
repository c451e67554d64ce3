" Vim syntax file
" Language:   Zarn (modules *.zrc, generated companions *.zrg)
" Maintainer: the ZRCC developers
"
" Keywords are not reserved in Zarn: a word is a keyword only where the
" grammar asks for it, and every keyword starts its line.  So keywords are
" matched only as the first word of a line, and a field or variable called
" `record` or `byte` elsewhere stays an ordinary name.

if exists("b:current_syntax")
  finish
endif

let s:cpo_save = &cpo
set cpo&vim

syn case match

" Comments run from # to the end of the line.
syn match   zarnComment   "#.*$" contains=zarnTodo,@Spell
syn keyword zarnTodo      contained TODO FIXME XXX NOTE

" Declarations at the top of a module.
syn match   zarnDeclaration "^\s*\zs\<\%(zarn_c\|define\|defines_prefix\|external\|global\|global_library\|library\|interface\|load\|include\|constant\|require\|collection\|routine\)\>"

" Clauses of a type definition.
syn match   zarnDefineClause "^\s*\zs\<\%(enumeration\|enumeration_prefix\|record\|record_import\|registers\|bit\|byte\|variant\|generate\|simple\|simple_numeric\|base_type\)\>"

" Clauses of a routine.
syn match   zarnRoutineClause "^\s*\zs\<\%(takes_nothing\|takes\|takes_import\|returns_nothing\|returns\|interrupt\|c_array_access\|scalar_cast\|local\)\>"

" Statements.
syn match   zarnConditional "^\s*\zs\<\%(if\|else_if\|else\|switch\|case\|default\|all_cases_required\)\>"
syn match   zarnRepeat      "^\s*\zs\<while\>"
syn match   zarnStatement   "^\s*\zs\<\%(assert\|break\|call\|continue\|do_nothing\|fail\|return\)\>"

" Literals.  An escape group opens at a backslash and runs to the next
" backslash (or to the end of the literal): "A\n,t\B" holds A, a line
" feed, a tab and B.  A literal never continues on the next line.
syn match   zarnStringEscape    +\\[^\\"]*\%(\\\|\ze"\|$\)+ contained
syn match   zarnCharacterEscape +\\[^\\']*\%(\\\|\ze'\|$\)+ contained
syn region  zarnString    start=+"+ end=+"+ end=+$+ keepend contains=zarnStringEscape
syn region  zarnCharacter start=+'+ end=+'+ end=+$+ keepend contains=zarnCharacterEscape

" Numbers: decimal and hexadecimal integers with an optional type suffix
" (b f i s t u, li lu, in either case), and floating-point numbers with an
" optional exponent and suffix (f d q).
syn match   zarnNumber    "\<0[xX]\x\+\%([iIsStTuU]\|[lL][iIuU]\)\=\>"
syn match   zarnNumber    "\<\d\+\%([bBfFiIsStTuU]\|[lL][iIuU]\)\=\>"
syn match   zarnFloat     "\<\d\+\.\d*\%([eE][-+]\=\d\+\)\=[fFdDqQ]\=\>"
syn match   zarnFloat     "\.\d\+\%([eE][-+]\=\d\+\)\=[fFdDqQ]\=\>"

" Types are capitalised words; a typed name is name@Type, a type
" invocation name@(...).
syn match   zarnType      "\<[A-Z][A-Za-z0-9_]*\>"
syn match   zarnTypedName "\<[A-Za-z_][A-Za-z0-9_]*\ze@"
syn match   zarnOperator  ":@=\|:=\|!==\|==\|!=\|<=\|>=\|<<\|>>\|&&\|||\|[-+*/%^&|~!<>=@]"

hi def link zarnComment       Comment
hi def link zarnTodo          Todo
hi def link zarnDeclaration   Keyword
hi def link zarnDefineClause  StorageClass
hi def link zarnRoutineClause Keyword
hi def link zarnConditional   Conditional
hi def link zarnRepeat        Repeat
hi def link zarnStatement     Statement
hi def link zarnString        String
hi def link zarnCharacter     Character
hi def link zarnStringEscape    SpecialChar
hi def link zarnCharacterEscape SpecialChar
hi def link zarnNumber        Number
hi def link zarnFloat         Float
hi def link zarnType          Type
hi def link zarnTypedName     Function
hi def link zarnOperator      Operator

let b:current_syntax = "zarn"

let &cpo = s:cpo_save
unlet s:cpo_save
