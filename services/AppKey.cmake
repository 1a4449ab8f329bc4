# The install-attribution app key: 32 upper-case letters and digits. A key
# of another shape stops the configuration; the message never repeats the
# key, which is not to be seen in build logs either.
function(almanac_check_app_key key)
    string(LENGTH "${key}" length)
    if(NOT key MATCHES "^[A-Z0-9]+$" OR NOT length EQUAL 32)
        message(FATAL_ERROR
            "ALMANAC_ATTRIBUTION_APP_KEY must be 32 upper-case letters and digits "
            "(the value given has ${length} characters)")
    endif()
endfunction()

# As a script, for the test of the check: cmake -DKEY=... -P AppKey.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    almanac_check_app_key("${KEY}")
endif()
