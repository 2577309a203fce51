<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>Рисование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фигуры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рамка рабочего поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рабочее поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход серии заданий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время и задания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фон панели</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Табло часов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время упражнения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серия заданий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелёная лампа горит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелёная лампа не горит</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>общее время до %n минут</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Жёлтая лампа горит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жёлтая лампа не горит</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>общее время от %1 до %n минут</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Красная лампа горит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красная лампа не горит</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>общее время больше %n минут</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a lamp&apos;s state, then what it means</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свободный режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не начато</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текущее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не получилось</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a task&apos;s number and how it went</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the tasks</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задание %1 из %2; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>все задания выполнены; %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayWait</name>
    <message>
        <source>X-дисплей (переменная DISPLAY не задана)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-дисплей %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сокет Wayland (переменная XDG_RUNTIME_DIR не задана)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сокет Wayland %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось подключиться к дисплею: %1; переменная DISPLAY или WAYLAND_DISPLAY должна указывать на работающий дисплей.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>квадрат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>треугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>крест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>звезда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИЛИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НЕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИСКЛЮЧАЮЩЕЕ ИЛИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать игру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готово</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звук включен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звук выключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свободный режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построй рисунок по образцу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справочная информация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Методические указания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фигурон</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Общее время - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDialogForm</name>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Неприемлемый режим экрана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эта программа использует 16-разрядный цвет (High color).<byte value="xd"/>
Нажмите ОК, чтобы завершить работу, измените параметры экрана и запустите программу заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эта программа использует разрешение экрана 800х600.<byte value="xd"/>
Нажмите ОК, чтобы завершить работу, измените параметры экрана и запустите программу заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учебный режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <comment>the menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <comment>the menu item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Поздравляем с успехом!<byte value="xd"/>
Ваши очки: %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Рисунок существенно<byte value="xd"/>
отличается от образца.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попробуй еще!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок получился!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Успех!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Победа!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Простейший порядок  создания рисунка таков</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Показать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Демонстрация остановлена из-за ошибки в её шагах.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сведения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm9</name>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обучающая программа-тренажер для исследования свойств логических операций на примере компьютерной графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Проект «Фигурон». Все права защищены.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
