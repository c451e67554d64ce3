" Vim compiler file for ZRCC, the Zarn compiler.
"
" :make runs ZRCC on the module of the current buffer (set makeprg to
" name more modules or options).  Diagnostics read "file:line: text"; a
" diagnostic that stands at no place in a file (a module that was never
" found) has an empty file name and is kept as a plain message.  The
" commands ZRCC runs and the C compiler's own output are not matched.
if exists("current_compiler")
  finish
endif
let current_compiler = "zrcc"

if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif

CompilerSet makeprg=ZRCC\ %:t:r
CompilerSet errorformat=%f:%l:%c:\ %m,%f:%l:\ %m,:%l:\ %m,%-G%.%#
