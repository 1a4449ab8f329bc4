cmake_minimum_required(VERSION 3.25)
# Runs qmllint over the app's QML and fails on a member that a type does not
# have (a misspelt property of the day page's elements, of a controller or of
# a component), which would otherwise show as an empty label.
#
# Only the app's own types count: Qt 6.4's qmllint also reports what Qt's
# type data lacks (Qt.AlignTop, Layout.alignment, Timer.stop, QColor) and ids
# used from delegates, which say nothing of our code.
execute_process(
    COMMAND ${QMLLINT} --bare -I ${MODULE_DIR} -I ${QT_QML_DIR}
        --resource ${RCC_DIR}/qmake_Almanac.qrc --resource ${RCC_DIR}/AlmanacApp_raw_qml_0.qrc
        --unqualified disable --deferred-property-id disable ${QML_FILES}
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
# The app's types: its QML components and the C++ types it exports.
set(own_types "")
foreach(file IN LISTS QML_FILES)
    get_filename_component(name ${file} NAME_WE)
    list(APPEND own_types ${name})
endforeach()
# qmllint names a value type by its C++ name (DayPageTexts), not by the name
# QML uses (dayPageTexts): count the components' own names too, which stand
# one level in.
file(STRINGS ${MODULE_DIR}/Almanac/AlmanacApp.qmltypes components
    REGEX "^        name: \"[A-Za-z0-9_]+\"")
foreach(line IN LISTS components)
    string(REGEX REPLACE "^ *name: \"([A-Za-z0-9_]+)\".*" "\\1" name "${line}")
    list(APPEND own_types ${name})
endforeach()
file(STRINGS ${MODULE_DIR}/Almanac/AlmanacApp.qmltypes exports REGEX "Almanac/[A-Za-z0-9_]+")
foreach(line IN LISTS exports)
    string(REGEX MATCHALL "Almanac/[A-Za-z0-9_]+" names "${line}")
    foreach(name IN LISTS names)
        string(REPLACE "Almanac/" "" name ${name})
        list(APPEND own_types ${name})
    endforeach()
endforeach()

string(REPLACE "\n" ";" lines "${out}")
set(found 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^Warning: .* not found on type \"([A-Za-z0-9_]+)\"")
        if(CMAKE_MATCH_1 IN_LIST own_types)
            message(SEND_ERROR "${line}")
            math(EXPR found "${found} + 1")
        endif()
    endif()
endforeach()
if(found EQUAL 0 AND NOT out MATCHES "Warning|Info")
    message(SEND_ERROR "qmllint said nothing; did it run?\n${out}")
endif()
