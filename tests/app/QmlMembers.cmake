# Runs qmllint over the app's QML and fails on a member that a type does not
# have (a misspelt property of the day page's elements, of a controller or of
# a component), which would otherwise show as an empty label.
#
# Qt 6.4's qmllint also reports what its own type data lacks (Qt.AlignTop,
# Layout.alignment, QColor) and ids used from delegates; those say nothing of
# our code and are not counted.
execute_process(
    COMMAND ${QMLLINT} --bare -I ${MODULE_DIR} -I ${QT_QML_DIR}
        --resource ${RCC_DIR}/qmake_Almanac.qrc --resource ${RCC_DIR}/AlmanacApp_raw_qml_0.qrc
        --unqualified disable --deferred-property-id disable ${QML_FILES}
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REPLACE "\n" ";" lines "${out}")
set(found 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^Warning: .* not found on type \"" AND NOT line MATCHES "on type \"Qt\"")
        message(SEND_ERROR "${line}")
        math(EXPR found "${found} + 1")
    endif()
endforeach()
if(found EQUAL 0 AND NOT out MATCHES "Warning|Info")
    message(SEND_ERROR "qmllint said nothing; did it run?\n${out}")
endif()
