<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>Term</name>
    <message>
        <source>黃曆</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
