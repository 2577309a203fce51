<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>Рисование</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Фигуры</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>Рамка рабочего поля</source>
        <translation>Frame of the working area</translation>
    </message>
    <message>
        <source>Рабочее поле</source>
        <translation>Working area</translation>
    </message>
    <message>
        <source>Ход серии заданий</source>
        <translation>Progress of the series</translation>
    </message>
    <message>
        <source>Время и задания</source>
        <translation>Time and tasks</translation>
    </message>
    <message>
        <source>Фон панели</source>
        <translation>Panel background</translation>
    </message>
    <message>
        <source>Табло часов</source>
        <translation>Clock face</translation>
    </message>
    <message>
        <source>Время упражнения</source>
        <translation>Exercise time</translation>
    </message>
    <message>
        <source>Серия заданий</source>
        <translation>Series of tasks</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Зелёная лампа горит</source>
        <translation>Green lamp on</translation>
    </message>
    <message>
        <source>Зелёная лампа не горит</source>
        <translation>Green lamp off</translation>
    </message>
    <message numerus="yes">
        <source>общее время до %n минут</source>
        <translation>
            <numerusform>total time up to %n minute</numerusform>
            <numerusform>total time up to %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Жёлтая лампа горит</source>
        <translation>Yellow lamp on</translation>
    </message>
    <message>
        <source>Жёлтая лампа не горит</source>
        <translation>Yellow lamp off</translation>
    </message>
    <message numerus="yes">
        <source>общее время от %1 до %n минут</source>
        <translation>
            <numerusform>total time from %1 to %n minute</numerusform>
            <numerusform>total time from %1 to %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Красная лампа горит</source>
        <translation>Red lamp on</translation>
    </message>
    <message>
        <source>Красная лампа не горит</source>
        <translation>Red lamp off</translation>
    </message>
    <message numerus="yes">
        <source>общее время больше %n минут</source>
        <translation>
            <numerusform>total time over %n minute</numerusform>
            <numerusform>total time over %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a lamp&apos;s state, then what it means</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>свободный режим</source>
        <translation>free mode</translation>
    </message>
    <message>
        <source>не начато</source>
        <translation>not begun</translation>
    </message>
    <message>
        <source>текущее</source>
        <translation>current</translation>
    </message>
    <message>
        <source>не получилось</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>done</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a task&apos;s number and how it went</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the tasks</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>задание %1 из %2; %3</source>
        <translation>task %1 of %2; %3</translation>
    </message>
    <message>
        <source>все задания выполнены; %1</source>
        <translation>all tasks done; %1</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DisplayWait</name>
    <message>
        <source>X-дисплей (переменная DISPLAY не задана)</source>
        <translation>X display (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>X-дисплей %1</source>
        <translation>X display %1</translation>
    </message>
    <message>
        <source>сокет Wayland (переменная XDG_RUNTIME_DIR не задана)</source>
        <translation>Wayland socket (XDG_RUNTIME_DIR is not set)</translation>
    </message>
    <message>
        <source>сокет Wayland %1</source>
        <translation>Wayland socket %1</translation>
    </message>
    <message>
        <source>не удалось подключиться к дисплею: %1; переменная DISPLAY или WAYLAND_DISPLAY должна указывать на работающий дисплей.</source>
        <translation>cannot connect to a display: %1; DISPLAY or WAYLAND_DISPLAY must name a running one.</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>квадрат</source>
        <translation>square</translation>
    </message>
    <message>
        <source>круг</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>треугольник</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>крест</source>
        <translation>cross</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>star</translation>
    </message>
    <message>
        <source>ИЛИ</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>И</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>НЕ</source>
        <translation>NOT</translation>
    </message>
    <message>
        <source>ИСКЛЮЧАЮЩЕЕ ИЛИ</source>
        <translation>EXCLUSIVE OR</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Начать игру</source>
        <translation>Start game</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Звук включен</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Звук выключен</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Свободный режим</source>
        <translation>Free mode</translation>
    </message>
    <message>
        <source>Построй рисунок по образцу</source>
        <translation>Build the picture like the sample</translation>
    </message>
    <message>
        <source>Справочная информация</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Методические указания</source>
        <translation>Teacher&apos;s notes</translation>
    </message>
    <message>
        <source>Фигурон</source>
        <translation>Figuron</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Общее время - %1</source>
        <translation>Total time - %1</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>правее</source>
        <translation>to the right of</translation>
    </message>
    <message>
        <source>левее</source>
        <translation>to the left of</translation>
    </message>
    <message>
        <source>выше</source>
        <translation>above</translation>
    </message>
    <message>
        <source>ниже</source>
        <translation>below</translation>
    </message>
    <message>
        <source>центра поля</source>
        <translation>the centre of the area</translation>
    </message>
    <message>
        <source>последнего штампа</source>
        <translation>the last stamp</translation>
    </message>
    <message>
        <source>первого штампа</source>
        <translation>the first stamp</translation>
    </message>
    <message>
        <source>на %1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>на %1 %2 и %3 %4 %5</source>
        <translation>%1 %2 and %3 %4 %5</translation>
    </message>
    <message>
        <source>в центре поля</source>
        <translation>at the centre of the area</translation>
    </message>
    <message>
        <source>на месте последнего штампа</source>
        <translation>on the last stamp</translation>
    </message>
    <message>
        <source>на месте первого штампа</source>
        <translation>on the first stamp</translation>
    </message>
    <message>
        <source>Рамка %1.</source>
        <translation>The box is %1.</translation>
    </message>
    <message>
        <source>Рамка %1, %2.</source>
        <translation>The box is %1, %2.</translation>
    </message>
    <message>
        <source>Рамка у края поля.</source>
        <translation>The box is at the edge of the area.</translation>
    </message>
    <message>
        <source>%1, %2: поставлен.</source>
        <translation>%1, %2: stamped.</translation>
    </message>
    <message>
        <source>%1, %2: поставлен, рисунок не изменился.</source>
        <translation>%1, %2: stamped, the picture did not change.</translation>
    </message>
    <message>
        <source>Штамп не поставлен: не выбрана фигура.</source>
        <translation>Nothing stamped: no shape is chosen.</translation>
    </message>
    <message>
        <source>Штамп не поставлен: не выбрана операция.</source>
        <translation>Nothing stamped: no operation is chosen.</translation>
    </message>
    <message>
        <source>Штамп не поставлен: не выбраны фигура и операция.</source>
        <translation>Nothing stamped: no shape and no operation are chosen.</translation>
    </message>
    <message>
        <source>Выбор снят.</source>
        <translation>Selection released.</translation>
    </message>
    <message>
        <source>Рисунок пуст.</source>
        <translation>The picture is empty.</translation>
    </message>
    <message>
        <source>Рисунок очищен.</source>
        <translation>The picture is cleared.</translation>
    </message>
    <message>
        <source>Штампов ещё нет.</source>
        <translation>No stamps yet.</translation>
    </message>
    <message>
        <source>Штампов: %1.</source>
        <translation>Stamps: %1.</translation>
    </message>
    <message>
        <source>%1) %2, %3, %4.</source>
        <translation>%1) %2, %3, %4.</translation>
    </message>
    <message>
        <source>Фигура: %1, операция: %2.</source>
        <translation>Shape: %1, operation: %2.</translation>
    </message>
    <message>
        <source>Фигура: %1, операция не выбрана.</source>
        <translation>Shape: %1, no operation chosen.</translation>
    </message>
    <message>
        <source>Фигура не выбрана, операция: %1.</source>
        <translation>No shape chosen, operation: %1.</translation>
    </message>
    <message>
        <source>Фигура и операция не выбраны.</source>
        <translation>No shape and no operation chosen.</translation>
    </message>
    <message>
        <source>фигура %1 из %2, клавиша %3</source>
        <translation>shape %1 of %2, key %3</translation>
    </message>
    <message>
        <source>операция %1 из %2, клавиша %3</source>
        <translation>operation %1 of %2, key %3</translation>
    </message>
    <message numerus="yes">
        <source>на %1 точек %2</source>
        <translation>
            <numerusform>%1 pixel %2</numerusform>
            <numerusform>%1 pixels %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 больших шагов</source>
        <translation>
            <numerusform>%1 big step</numerusform>
            <numerusform>%1 big steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 малых шагов</source>
        <translation>
            <numerusform>%1 small step</numerusform>
            <numerusform>%1 small steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 малых</source>
        <translation>
            <numerusform>%1 small</numerusform>
            <numerusform>%1 small</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>вправо %1</source>
        <translation>right %1</translation>
    </message>
    <message>
        <source>влево %1</source>
        <translation>left %1</translation>
    </message>
    <message>
        <source>вверх %1</source>
        <translation>up %1</translation>
    </message>
    <message>
        <source>вниз %1</source>
        <translation>down %1</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 и %2 %3: %4, %5</source>
        <translation>%1 and %2 %3: %4, %5</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>затем %1 %2 %3</source>
        <translation>then %1 %2 %3</translation>
    </message>
    <message>
        <source>затем %1 %2 %3, чтобы срезать то, что выходит за край образца</source>
        <translation>then %1 %2 %3, to cut away what goes beyond the edge of the sample</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1. Большой шаг — стрелка с Shift, малый — стрелка без Shift; Ctrl+Home возвращает рамку на первый штамп.</source>
        <translation>%1. A big step is an arrow with Shift, a small one an arrow without Shift; Ctrl+Home takes the box back to the first stamp.</translation>
    </message>
    <message>
        <source>Образец: %1.</source>
        <translation>Sample: %1.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Задание %1 из %2: построй рисунок по образцу.</source>
        <translation>Task %1 of %2: build the picture like the sample.</translation>
    </message>
    <message>
        <source>Прошло 15 минут, горит жёлтая лампа.</source>
        <translation>15 minutes have passed, the yellow lamp is on.</translation>
    </message>
    <message>
        <source>Прошло 20 минут, горит красная лампа.</source>
        <translation>20 minutes have passed, the red lamp is on.</translation>
    </message>
    <message>
        <source>Время упражнения %1. Общее время %2, горит %3 лампа.</source>
        <translation>Exercise time %1. Total time %2, the %3 lamp is on.</translation>
    </message>
    <message>
        <source>Время упражнения %1. Общее время %2, лампы не горят.</source>
        <translation>Exercise time %1. Total time %2, no lamp is on.</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>green</translation>
    </message>
    <message>
        <source>жёлтая</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>red</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Неприемлемый режим экрана</source>
        <translation>Unsuitable display mode</translation>
    </message>
    <message>
        <source>Эта программа использует 16-разрядный цвет (High color).<byte value="xd"/>
Нажмите ОК, чтобы завершить работу, измените параметры экрана и запустите программу заново.</source>
        <translation>This program uses 16-bit colour (High color).<byte value="xd"/>
Press OK to quit, change the display settings and start the program again.</translation>
    </message>
    <message>
        <source>Эта программа использует разрешение экрана 800х600.<byte value="xd"/>
Нажмите ОК, чтобы завершить работу, измените параметры экрана и запустите программу заново.</source>
        <translation>This program uses a screen resolution of 800x600.<byte value="xd"/>
Press OK to quit, change the display settings and start the program again.</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Учебный режим</source>
        <translation>Training mode</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Справка</source>
        <comment>the menu</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Справка</source>
        <comment>the menu item</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message numerus="yes">
        <source>Поздравляем с успехом!<byte value="xd"/>
Ваши очки: %n.</source>
        <translation>
            <numerusform>Congratulations!<byte value="xd"/>
Your score: %n point.</numerusform>
            <numerusform>Congratulations!<byte value="xd"/>
Your score: %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Рисунок существенно<byte value="xd"/>
отличается от образца.</source>
        <translation>Your picture is quite<byte value="xd"/>
unlike the sample.</translation>
    </message>
    <message>
        <source>Попробуй еще!</source>
        <translation>Try again!</translation>
    </message>
    <message>
        <source>Рисунок получился!</source>
        <translation>The picture is right!</translation>
    </message>
    <message>
        <source>Успех!</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>Победа!</source>
        <translation>Victory!</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Простейший порядок  создания рисунка таков</source>
        <translation>The simplest way to build the picture is</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Демонстрация остановлена из-за ошибки в её шагах.
%1</source>
        <translation>The demonstration stopped at an error in its steps.
%1</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Сведения</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>TForm9</name>
    <message>
        <source>О программе</source>
        <translation>About Figuron</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Обучающая программа-тренажер для исследования свойств логических операций на примере компьютерной графики</source>
        <translation>A training program for exploring the properties of logical operations through computer graphics</translation>
    </message>
    <message>
        <source>© 2026 Проект «Фигурон». Все права защищены.</source>
        <translation>© 2026 The Figuron project. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>TScreenReaderAnnouncer</name>
    <message>
        <source>Сообщения</source>
        <translation>Messages</translation>
    </message>
</context>
</TS>
