# Writes a C++ source holding a file's bytes as an array.
#   cmake -DENTRADA=<file> -DSAIDA=<file.cpp> -DNOME=<symbol> -P embutir.cmake
file(READ "${ENTRADA}" hex HEX)
string(LENGTH "${hex}" n)
math(EXPR tamanho "${n} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," corpo "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" corpo "${corpo}")
file(WRITE "${SAIDA}.tmp"
  "// Generated from ${ENTRADA}; do not edit.\n#include <cstddef>\n"
  "extern const unsigned char ${NOME}[];\nextern const std::size_t ${NOME}_TAMANHO;\n"
  "const unsigned char ${NOME}[] = {\n${corpo}0};\n"
  "const std::size_t ${NOME}_TAMANHO = ${tamanho};\n")
file(RENAME "${SAIDA}.tmp" "${SAIDA}")
