# Read by cpack before it packs: every time in the packages is the release
# date's, so that two builds of one release give the same bytes.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KERBLOOM_SOURCE_DATE_EPOCH})
