<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_TW">
<context>
    <name>Term</name>
    <message>
        <source>喜歡Lumora</source>
        <translation>喜歡 Lumora 嗎？</translation>
    </message>
    <message>
        <source>喜歡LumoraDesc</source>
        <translation>如果這本黃曆對您有幫助，請到商店給我們一個評分。謝謝您的支持！</translation>
    </message>
</context>
</TS>
