# SPDX-License-Identifier: MIT
# Writes the bytes of INPUT as a C++ array NAME in the header OUTPUT:
#   cmake -DINPUT=icon.png -DOUTPUT=WindowIconPng.h -DNAME=kWindowIconPng -P EmbedBytes.cmake
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line keeps the header readable in a diff or an editor.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(source ${INPUT} NAME)
file(WRITE ${OUTPUT} "// Made at build time from ${source} by cmake/EmbedBytes.cmake.\n#pragma once\n"
                     "inline constexpr unsigned char ${NAME}[] = {\n    ${bytes}\n};\n")
