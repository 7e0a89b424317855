# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it packs: every time in the packages is the release
# date's, so that two builds of one release give the same bytes.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KERBLOOM_SOURCE_DATE_EPOCH})
