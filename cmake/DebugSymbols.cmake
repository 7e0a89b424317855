# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A release program's debug symbols go to a file of their own beside it
# (PROGRAM.debug), which a debugger finds through the program's debug link;
# `cmake --install --strip` and the Debian packages take the program without
# them.
function(kerbloom_separate_debug_symbols target)
  if(KERBLOOM_SANITIZE OR KERBLOOM_FUZZ)
    return()
  endif()
  set(program $<TARGET_FILE:${target}>)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${program} ${program}.debug
    COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=${program}.debug ${program}
    VERBATIM)
endfunction()
