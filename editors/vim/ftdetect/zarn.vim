" Zarn modules and the companions ZRCC generates for them.
autocmd BufRead,BufNewFile *.zrc,*.zrg setfiletype zarn
