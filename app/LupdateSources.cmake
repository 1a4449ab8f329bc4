# What the lupdate target reads: every C++ and QML file of the app, and the
# engine's terms as termsource writes them, so that updating the .ts files
# keeps every term. The .ts files carry no source locations (no paths of the
# machine, no line-number churn) and drop the entries whose source is gone.
file(GLOB_RECURSE almanac_lupdate_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qml)
get_target_property(almanac_term_source engine_term_source TERM_SOURCE)
list(APPEND almanac_lupdate_sources ${almanac_term_source})
# Every lookup names its context, so lupdate needs none of the Qt headers.
set(almanac_lupdate_include_dirs ${CMAKE_CURRENT_SOURCE_DIR})
# Cached so that the test of the .ts files runs lupdate the same way.
set(ALMANAC_LUPDATE_OPTIONS -locations none -no-obsolete CACHE INTERNAL "lupdate's options")
