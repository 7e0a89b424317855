# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The release facts every other file takes from here: the version is the
# project's, its date is the one NEWS.md gives it. SOURCE_DATE_EPOCH (the
# release day at midnight UTC) stamps whatever the build packs, so that two
# builds of one release pack the same bytes.
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS.md release_heading
     REGEX "^## ${PROJECT_VERSION} \\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\\)$")
if(NOT release_heading)
  message(FATAL_ERROR "NEWS.md has no heading \"## ${PROJECT_VERSION} (YYYY-MM-DD)\" for this version")
endif()
string(REGEX REPLACE ".*\\((.*)\\)$" "\\1" KERBLOOM_RELEASE_DATE "${release_heading}")
string(SUBSTRING ${KERBLOOM_RELEASE_DATE} 0 4 KERBLOOM_RELEASE_YEAR)
execute_process(COMMAND date -u -d ${KERBLOOM_RELEASE_DATE} +%s
                OUTPUT_VARIABLE KERBLOOM_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The Debian changelog's form of the date.
execute_process(COMMAND date -u -R -d @${KERBLOOM_SOURCE_DATE_EPOCH}
                OUTPUT_VARIABLE KERBLOOM_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
