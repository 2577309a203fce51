<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>Accessibility</name>
    <message numerus="yes">
        <source>общее время до %n минут</source>
        <translation>
            <numerusform>общее время до %n минуты</numerusform>
            <numerusform>общее время до %n минут</numerusform>
            <numerusform>общее время до %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>общее время от %1 до %n минут</source>
        <translation>
            <numerusform>общее время от %1 до %n минуты</numerusform>
            <numerusform>общее время от %1 до %n минут</numerusform>
            <numerusform>общее время от %1 до %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>общее время больше %n минут</source>
        <translation>
            <numerusform>общее время больше %n минуты</numerusform>
            <numerusform>общее время больше %n минут</numerusform>
            <numerusform>общее время больше %n минут</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Поздравляем с успехом!<byte value="xd"/>
Ваши очки: %n.</source>
        <translation>
            <numerusform>Поздравляем с успехом!<byte value="xd"/>
Ваши очки: %n.</numerusform>
            <numerusform>Поздравляем с успехом!<byte value="xd"/>
Ваши очки: %n.</numerusform>
            <numerusform>Поздравляем с успехом!<byte value="xd"/>
Ваши очки: %n.</numerusform>
        </translation>
    </message>
</context>
</TS>
