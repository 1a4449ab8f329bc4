# Fails when a file of a lower layer includes a header of a layer above it.
# Includes name their folder ("platform/Log.h"), which is what this reads.
set(app_folders daypage daytexts favourites gestures lists localization search shell social
    widgets)

function(check_layer folder)
    set(forbidden ${ARGN})
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            foreach(above IN LISTS forbidden)
                if(line MATCHES "^#include \"${above}/")
                    message(SEND_ERROR "${file}: ${line} reaches the layer above")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()

check_layer(platform services ${app_folders})
check_layer(services ${app_folders})
