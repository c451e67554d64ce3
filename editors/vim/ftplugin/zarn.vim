" Zarn: blocks are made by indentation, four blanks a level; comments
" start with #.
if exists("b:did_ftplugin")
  finish
endif
let b:did_ftplugin = 1

setlocal expandtab shiftwidth=4 softtabstop=4 tabstop=8
setlocal comments=:# commentstring=#\ %s
setlocal iskeyword=@,48-57,_
compiler zrcc

let b:undo_ftplugin = "setlocal expandtab< shiftwidth< softtabstop< tabstop< comments< commentstring< iskeyword< makeprg< errorformat<"
