# QtTest's checks (QVERIFY, QCOMPARE, QTRY_*) only return from the function under GoogleTest:
# a failed one passes the test silently, and a failed QTRY_ first waits twice its time again.
# The tests wait with ASSERT_TRUE(QTest::qWaitFor(...)) instead; this stops a QtTest check.
file(GLOB_RECURSE sources "${TESTS}/*.cpp" "${TESTS}/*.h")
set(found "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "Q(TRY_[A-Z_]+|VERIFY2?|COMPARE|FAIL)\\(")
    foreach(line IN LISTS lines)
        string(APPEND found "${source}: ${line}\n")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "QtTest checks pass silently under GoogleTest; use ASSERT_TRUE(QTest::qWaitFor(...)) or ASSERT_*:\n${found}")
endif()
