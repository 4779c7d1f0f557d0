# Writes NAME.cpp, which defines assets::NAME as the bytes of FILE.
file(SIZE ${FILE} size)
file(READ ${FILE} hex HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" bytes ${hex})
file(WRITE ${NAME}.cpp
    "#include \"assets/pictures.h\"\n"
    "constinit const std::string_view assets::${NAME}{\"${bytes}\", ${size}};\n")
